#pragma once

#include <memory>

#include "calculator/ui/plug_in.h"
#include "matrices/core/random_fill.h"

namespace velquo::matrices {

class MatrixPanel;
class SystemPanel;
class GuidedEntry;

// The calculator's matrix panel and its panel of linear equation systems, with the keys that open them.
class MatricesPlugIn : public calculator::PlugIn {
 public:
  MatricesPlugIn(calculator::Socket& calculator, const RandomKey& random);
  ~MatricesPlugIn() override;

 private:
  std::unique_ptr<MatrixPanel> matrixPanel_;
  std::unique_ptr<SystemPanel> systemPanel_;
  std::unique_ptr<GuidedEntry> guidedEntry_;
};

}  // namespace velquo::matrices

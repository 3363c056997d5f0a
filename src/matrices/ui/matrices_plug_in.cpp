/*
 * Builds the two panels and the guided entry and binds the matrices key. The guided entry keeps a
 * reference to the systems panel, which must therefore be declared before it, to be built earlier
 * and destroyed later.
 */
#include "matrices/ui/matrices_plug_in.h"

#include "matrices/ui/guided_entry.h"
#include "matrices/ui/matrix_panel.h"
#include "matrices/ui/system_panel.h"

namespace velquo::matrices {

MatricesPlugIn::MatricesPlugIn(calculator::Socket& calculator, const RandomKey& random)
    : matrixPanel_(std::make_unique<MatrixPanel>(calculator, random)),
      systemPanel_(std::make_unique<SystemPanel>(calculator)),
      guidedEntry_(std::make_unique<GuidedEntry>(calculator, *systemPanel_)) {
  calculator.Keys.Bind(calculator::Key::Matrices, [this] { matrixPanel_->Open(); });
}

// Defined here, where the panel types are complete, as unique_ptr needs to delete them.
MatricesPlugIn::~MatricesPlugIn() = default;

}  // namespace velquo::matrices

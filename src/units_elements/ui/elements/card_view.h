#pragma once

#include <vector>

#include "shell/ui/tool_window.h"
#include "units_elements/core/elements/element_card.h"

namespace velquo::elements {

enum class ElectronegativityScale { Pauling, Revised };

// The labels and pictures that show one element.
class CardView {
 public:
  explicit CardView(ToolWindow& window);

  void Show(const ElementCard& card, EnergyUnit unit, ElectronegativityScale scale);

 private:
  struct Box {
    Field Shows;
    Label* Caption;
    Label* Value;
    // Lies in the place of `Value` and shows the joules, or the revised electronegativity. Null in other boxes.
    Label* Alternative;
  };

  void AddHeading();
  void AddBoxes();
  Label* AddValue(const QString& name, TwipRect place);
  void AddMark(int note, TwipRect beside);
  const Box& BoxOf(Field field) const;

  void ShowBox(const Box& box, const ElementCard& card, EnergyUnit unit, ElectronegativityScale scale);
  void ShowTrait(Field field, const Trait& trait, Picture* picture, Phrase heading);

  ToolWindow& window_;
  std::vector<Box> boxes_;
  Label* name_ = nullptr;
  Label* conductivityUnit_ = nullptr;
  Picture* characterPicture_ = nullptr;
  Picture* crystalPicture_ = nullptr;
};

}  // namespace velquo::elements

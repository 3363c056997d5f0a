#include "shell/ui/preferences/form.h"

#include "platform/ui/events.h"

namespace velquo::preferences {

void Form::ShowValues() const {
  for (const auto& show : shows_) show();
}

void Form::Commit() const {
  for (const auto& commit : commits_) commit();
}

void Form::BeginGroup(int captionIndex, Phrase title, int top, int height) {
  constexpr Surface kCard{.Fill = {255, 255, 255, 120}, .Border = {110, 116, 200, 130}, .Radius = 7};
  group_ =
      velquo::Add<Panel>(Owner.Client(), ElementName("Group", captionIndex), InTwips({8, top, 569, height}), kCard);
  Label* caption = AddCaption(captionIndex, {6, 4, 200}, {});
  caption->setText(' ' + Text(title) + ' ');
  caption->setFont(BoldScreenFont(9));
  SetTextColour(caption, Theme::kAccent);
}

Label* Form::AddCaption(int index, Spot spot, Phrase text, Phrase tip) {
  auto* caption = Add<Label>(ElementName("Label1", index), spot, Text(text));
  caption->setToolTip(Text(tip));
  return caption;
}

QCheckBox* Form::AddCheck(const QString& name, int captionIndex, Spot spot, Phrase text, bool Settings::*setting,
                          Phrase tip) {
  constexpr int kBoxWidth = 20;
  auto* check = Add<QCheckBox>(name, {spot.Left, spot.Top, kBoxWidth});
  check->setToolTip(Text(tip));
  check->setAccessibleName(Text(text));
  Label* caption = AddCaption(captionIndex, {spot.Left + kBoxWidth, spot.Top, spot.Width - kBoxWidth}, text, tip);
  OnMousePress(caption, [check](const QMouseEvent& mouse) {
    if (mouse.button() == Qt::LeftButton) check->click();
  });
  Connect(check, &QCheckBox::toggled, check, [this, setting](bool ticked) { Working.*setting = ticked; });
  OnShow([this, check, setting] { check->setChecked(Working.*setting); });
  return check;
}

QListWidget* Form::AddList(const QString& name, Spot spot, const QStringList& entries, int Settings::*setting,
                           int firstValue, Phrase tip) {
  auto* list = Add<QListWidget>(name, spot);
  list->setFont(ScreenFont());
  list->setToolTip(Text(tip));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->addItems(entries);
  const int rowHeight = (spot.Height - 2 * list->frameWidth()) / list->count();
  for (int row = 0; row < list->count(); ++row) list->item(row)->setSizeHint({1, rowHeight});
  // A list with nothing chosen gets a current row with the focus, so it is the selection that counts.
  Connect(list, &QListWidget::itemSelectionChanged, list, [this, list, setting, firstValue] {
    if (!list->selectedItems().isEmpty()) Working.*setting = list->row(list->selectedItems().first()) + firstValue;
  });
  OnShow([this, list, setting, firstValue] { list->setCurrentRow(Working.*setting - firstValue); });
  return list;
}

QLineEdit* Form::AddBox(const QString& name, Spot spot, Phrase tip, std::function<QString()> shown,
                        std::function<void(const QString&)> take) {
  auto* box = Add<QLineEdit>(name, spot);
  box->setFont(ScreenFont());
  box->setToolTip(Text(tip));
  const auto show = [box, shown = std::move(shown)] {
    box->setText(shown());
    box->setCursorPosition(0);
  };
  const auto commit = [box, take = std::move(take), show] {
    if (box->isModified()) take(box->text());
    show();
  };
  OnShow(show);
  OnFocusLeft(box, commit);
  commits_.emplace_back(commit);
  return box;
}

TwipRect Form::InTwips(Spot spot) {
  constexpr int k = kTwipsPerPixel;
  return {spot.Left * k, spot.Top * k, spot.Width * k, spot.Height * k};
}

}  // namespace velquo::preferences

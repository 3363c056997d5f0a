/*
 * Implements the file, colour and font questions with Qt's dialogs. Each call blocks until the
 * user answers. The last accepted colour and font stay in the object as starting points for later
 * calls, so one instance should serve callers that are to share them.
 */
#include "platform/ui/dialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QPushButton>

#include "platform/ui/button.h"

namespace velquo {
namespace {

QStringList NameFilters(const QString& filter) {
  // "Data files (*.dat)|*.dat|" splits into three items, the last one empty; the loop takes whole
  // pairs only and so passes over it.
  const QStringList items = filter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
    const QString description = items[i].section('(', 0, 0).trimmed();
    // Qt separates patterns by spaces, so "*.txt;*.log" becomes "*.txt *.log". A lone "*" also
    // matches names without a dot.
    const QString patterns = items[i + 1].trimmed().replace("*.*", "*").replace(';', ' ');
    filters << description + " (" + patterns + ')';
  }
  return filters;
}

QIcon Swatch(const QColor& colour) {
  QPixmap swatch(32, 32);
  swatch.fill(colour);
  return swatch;
}

}  // namespace

std::optional<QString> QtDialogs::ChooseFile(const FileQuestion& question, QWidget* parent) {
  QFileDialog dialog(parent, question.Title.trimmed(), question.Folder);
  dialog.setNameFilters(NameFilters(question.Filter));
  const bool saves = question.Action == FileAction::Save;
  dialog.setAcceptMode(saves ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saves ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.selectFile(question.ProposedName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QColor> QtDialogs::ChooseColour(std::optional<QColor> initial, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(initial.value_or(lastColour_), parent);
  // An invalid colour means the user cancelled; the remembered one then stays.
  if (!chosen.isValid()) return std::nullopt;
  lastColour_ = chosen.toRgb();
  return lastColour_;
}

std::optional<FontChoice> QtDialogs::ChooseFont(const QString& family, const QColor& colour, QWidget* parent) {
  constexpr int kFirstPoints = 8;
  QFont initial = lastFont_.value_or(QFont(family, kFirstPoints));
  // Only the family is replaced: after a choice of 12 points bold, another family also starts at
  // 12 points bold.
  initial.setFamilies({family});
  QFontDialog dialog(parent);
  // The button box searched for below is a child of Qt's own dialog, so this must come first.
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  dialog.setCurrentFont(initial);

  // Qt's font dialog has no choice of colour. The button borrows the colour dialog's own translated title.
  QColor textColour = colour;
  QPushButton* colourButton =
      dialog.findChild<QDialogButtonBox*>()->addButton(QColorDialog::tr("Select Color"), QDialogButtonBox::ResetRole);
  colourButton->setIcon(Swatch(textColour));
  // Capturing by reference is sound because exec() below returns before these locals end. A colour
  // accepted here is remembered by ChooseColour even if the font dialog is then cancelled.
  OnClick(colourButton, [&] {
    textColour = ChooseColour(textColour, &dialog).value_or(textColour);
    colourButton->setIcon(Swatch(textColour));
  });

  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  lastFont_ = dialog.selectedFont();
  return FontChoice{*lastFont_, textColour};
}

}  // namespace velquo

#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace velquo {

enum class FileAction { Open, Save };

struct FileQuestion {
  FileAction Action = FileAction::Open;
  QString Title;
  QString Folder;
  // Descriptions and patterns in turn, each ended by a bar: "Data files (*.dat)|*.dat|".
  QString Filter;
  // The file name that the dialog starts with, if any.
  QString ProposedName;
};

struct FontChoice {
  // Its size is in design points.
  QFont Font;
  QColor Colour;
};

// The standard dialogs. Each gives nothing when the user cancels.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // Asks before a file is overwritten.
  virtual std::optional<QString> ChooseFile(const FileQuestion& question, QWidget* parent) = 0;
  // Starts from `initial`, or without one from the colour chosen last.
  virtual std::optional<QColor> ChooseColour(std::optional<QColor> initial, QWidget* parent) = 0;
  // Starts from that family and colour, and from the size and style chosen last.
  virtual std::optional<FontChoice> ChooseFont(const QString& family, const QColor& colour, QWidget* parent) = 0;
};

class QtDialogs : public Dialogs {
 public:
  std::optional<QString> ChooseFile(const FileQuestion& question, QWidget* parent) override;
  std::optional<QColor> ChooseColour(std::optional<QColor> initial, QWidget* parent) override;
  std::optional<FontChoice> ChooseFont(const QString& family, const QColor& colour, QWidget* parent) override;

 private:
  QColor lastColour_ = Qt::white;
  std::optional<QFont> lastFont_;
};

}  // namespace velquo

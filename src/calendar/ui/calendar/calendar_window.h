#pragma once

#include <array>
#include <optional>

#include <QAbstractListModel>

#include "calendar/core/calendar/day_texts.h"
#include "calendar/core/calendar/events.h"
#include "calendar/core/calendar/saints.h"
#include "calendar/ui/calendar/month_view.h"
#include "calendar/ui/calendar/sky_pictures.h"
#include "platform/ui/grid.h"
#include "shell/ui/tool_window.h"

class QDateEdit;
class QLineEdit;
class QListView;
class QRadioButton;

namespace velquo::calendar {

// Shows the events of an `EventList`, each with its tick.
class EventsModel : public QAbstractListModel {
 public:
  explicit EventsModel(EventList& events, QObject* parent) : QAbstractListModel(parent), events_(events) {}

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : events_.Count(); }
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void Reset() {
    beginResetModel();
    endResetModel();
  }
  void TicksChanged();

 private:
  EventList& events_;
};

// Form4. Every feature works on the shown day, the selected day of the month view.
class CalendarWindow : public ToolWindow {
 public:
  explicit CalendarWindow(Shell& shell);

  void Open() override;

 protected:
  // The window itself taking the focus brings the today marker back; the menu's tick stays as it was.
  void focusInEvent(QFocusEvent* event) override;

 private:
  static constexpr int kEventsPaneWidth = 4400;

  // The window, its views and the refresh of the shown day.
  void BuildMenus();
  void ApplyView(int view);
  void ShowEventsPane();
  void ToggleEvents();
  void PlaceZodiacPicture();
  void PlaceLowerParts();
  void SizeWindow(int extraWidth);
  int MonthViewWidth() const;
  int MonthViewHeight() const;
  void ShowDay(QDate day);
  void RefreshDay();
  void ToggleYearViewer();
  void SetCaption();
  QDate Today() const;
  void OnActivated(FocusChange change) override;
  bool OnKeyPreview(QKeyEvent& key) override;
  bool MayClose() override;

  // Events.
  void BuildEventsPane();
  void LayOutEventsPane(int height);
  void RefreshEvents();
  void NewEvent();
  void EditEvent();
  void DeleteEvent();
  void ShowFirstEventOfDay();
  int CurrentEvent() const;
  void SetCurrentEvent(int row);
  void NewFile();
  void OpenFile();
  bool SaveAddress();
  void OpenDefaultEventsFile();
  // True when the work may go on: the events are saved, or the user does not want them.
  bool OfferToSave(ErrorCode question);
  // Shows why, and changes nothing, when the file cannot be read whole.
  bool ReadEvents(const QString& path);

  // Day information.
  void BuildInfoGrid();
  void FillDateInfoGrid();
  void ToggleInfoRow(int kind);
  void SetReferenceDate(int k);
  void UpdateSkyPictures();

  // Saints.
  void FindDaySaints(QDate day);
  void SearchSaints();
  void SearchNextSaint();
  void GoToSaint(int record);
  void NoMoreSaints(Phrase message);

  // Date operations.
  void BuildOperationsFrame();
  void ToggleOperations();
  void Calculate();

  // Colours.
  void BuildColoursPanel();
  void ToggleColoursPanel();
  void PickColour(int slot);
  void ApplyCalendarColours();
  void SetColourTargets(const std::array<ColourNumber, 7>& colours);
  void CancelColours();
  void ShowSwatch(int slot);

  // Printing.
  void PrintCalendar(bool inColour);
  void PrintEventList(int selection);
  void PrintDateSheet();
  QImage Logo() const;

  Settings& settings_;
  std::optional<SaintsBook> saints_;
  EventList events_{shell_.Session.UserLocale.DateNames()};

  MonthView* monthView_ = nullptr;
  Panel* infoFrame_ = nullptr;
  Grid* infoGrid_ = nullptr;
  std::vector<InfoRow> infoRows_;
  Panel* operationsFrame_ = nullptr;
  Panel* eventsPane_ = nullptr;
  QListView* eventList_ = nullptr;
  EventsModel* eventsModel_ = nullptr;
  Label* keyLabel_ = nullptr;
  Picture* dayMarker_ = nullptr;
  Label* countsLabel_ = nullptr;
  Button* banner_ = nullptr;
  Panel* yearViewer_ = nullptr;
  QDateEdit* yearPicker_ = nullptr;
  MoonPicture* moonPicture_ = nullptr;
  ZodiacPicture* zodiacPicture_ = nullptr;
  Panel* coloursPanel_ = nullptr;
  std::array<Label*, 7> swatches_{};
  std::array<ColourNumber, 7> swatchColours_{};
  std::array<ColourNumber, 7> coloursAtOpening_{};
  int lastPressedSlot_ = 0;
  std::array<QDateEdit*, 2> operationDates_{};
  std::array<QRadioButton*, 2> operationModes_{};
  QLineEdit* increment_ = nullptr;

  std::array<QAction*, 5> viewEntries_{};
  std::array<QAction*, 5> infoRowEntries_{};
  std::array<QAction*, 8> weekdayEntries_{};  // 1 Sunday .. 7 Saturday.
  QAction* eventsEntry_ = nullptr;
  QAction* todayEntry_ = nullptr;
  QAction* weekNumbersEntry_ = nullptr;
  QAction* yearEntry_ = nullptr;
  QAction* operationsEntry_ = nullptr;
  QAction* searchNextEntry_ = nullptr;

  int eventsPaneWidth_ = 0;
  QString eventsFileTitle_;
  int dayEventCount_ = 0;
  bool eventsModified_ = false;
  bool calendarClosing_ = false;
  bool saintsDatabaseFailed_ = false;
  bool wasOpened_ = false;
  bool isSyncingYear_ = false;
  int currentSaint_ = -1;
  QString saintSearchText_;
  QString eventsSummary_;
};

}  // namespace velquo::calendar

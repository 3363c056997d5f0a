#include "shell/core/settings_layout.h"

namespace velquo::settings_layout {
namespace {

constexpr std::size_t kLastMemorySlot = 20;

Line Record(const QString& label, const Field& value) { return {Filler{label}, value, Filler{kEndOfRecord}}; }

Line Joined(std::initializer_list<Line> records) {
  Line line;
  for (const Line& record : records) line.insert(line.end(), record.begin(), record.end());
  return line;
}

// A line for each element, labelled with its number.
template <typename Form, typename Array>
void AddNumbered(std::vector<Line>& lines, const QString& label, int number, Array& values) {
  for (auto& value : values) lines.push_back(Record(label + QString::number(number++), Form{&value}));
}

Line MemoryRecord(Settings& s, std::size_t slot) {
  return Record("Memoria " + QString::number(slot + 1), &s.CalcMemory[slot]);
}

Line InterModuleRecord(Settings& s, std::size_t slot) {
  return {Filler{"MEMORIA R" + QString::number(slot + 1)}, &s.InterModuleMemory[slot],
          OptionalText{&s.InterModuleMemoryLabel[slot]}, Filler{kEndOfRecord}};
}

Line SharedMemoriesAndColours(Settings& s) {
  return Joined({
      InterModuleRecord(s, 0),
      InterModuleRecord(s, 1),
      InterModuleRecord(s, 2),
      InterModuleRecord(s, 3),
      Record("COLOR VISOR", Colour{&s.DisplayBackColor}),
      Record("COLOR TEXTO", Colour{&s.DisplayTextColor}),
      Record("COLOR FONDO", Colour{&s.WindowBackColor}),
      Record("COLOR MENU", Bit{&s.MenuColorEffects}),
  });
}

Line Preferences(Settings& s) {
  return Joined({
      Record("TIPO IVA", &s.VatRate),
      Record("MONEDA 1", &s.CurrencyName1),
      Record("MONEDA 2", &s.CurrencyName2),
      Record("CAMBIO MONETARIO", &s.ExchangeRate),
      Record("MODO RESOLUCIÓN SISTEMAS DE ECUACIONES", Bounded{&s.EquationSolveMode, 0, 1}),
      Record("DESACTIVADO MENSAJES AUTOM.", Bounded{&s.MessageAutoCloseDelay, 0, 4}),
      Record("MODO CALCULADORA", &s.ScientificMode),
      Record("SONIDO", Bit{&s.SoundEnabled}),
      Record("TIPO DE ALARMA", AlarmSound{&s.AlarmSoundFile}),
      Record("ALARMA PREDETERMINADA", Bounded{&s.DefaultAlarmIndex, 0, 4}),
      Record("DURACIÓN ALARMA", Bounded{&s.AlarmDuration, 1, 3}),
      Record("PREFENCIAS-SOUND", &s.AlarmSoundReminder),
      Record("VisorXL", &s.LargeDisplayEnabled),
  });
}

Line Installation(Settings& s) {
  return Joined({
      Record("TIPO DE ORDENADOR", Bit{&s.OldCpuClass}),
      Record("CONTADOR", Bounded{&s.SessionCounter, 0, kMaxSessionCounter}),
      Record("USUARIO", &s.WindowsUserName),
      // Any other number means that the family has not been asked yet.
      Record("VERSION WINDOWS", Bounded{&s.OsFamily, 1, 2, 0}),
      Record("DIRECCIÓN WEB", &s.WebAddress),
      Record("IDIOMA", Bounded{&s.LanguageNumber, 1, 4}),
  });
}

Line ReferenceDates(Settings& s) {
  Line line = {Filler{"FECHAS CALENDARIO"}, Filler{kEndOfRecord}};
  for (QDate& date : s.CalendarReferenceDates) line.insert(line.end(), {&date, Filler{kEndOfRecord}});
  return line;
}

void AddFavouriteNumbers(std::vector<Line>& lines, Settings& s) {
  for (int number = 1; auto& set : s.FavouriteNumberSets) {
    lines.push_back({Filler{"Loto Preferidos" + QString::number(number++)}});
    Line& members = lines.emplace_back();
    for (bool& member : set) members.push_back(Bit{&member});
    members.push_back(Filler{kEndOfRecord});
  }
}

}  // namespace

std::vector<Line> RequiredLines(Settings& settings) {
  std::vector<Line> lines;
  for (std::size_t slot = 0; slot < kLastMemorySlot; ++slot) lines.push_back(MemoryRecord(settings, slot));
  lines.push_back(SharedMemoriesAndColours(settings));
  AddNumbered<QString*>(lines, "Programa ", 0, settings.StoredPrograms);
  lines.push_back(Preferences(settings));
  AddNumbered<QString*>(lines, "Alarma ", 0, settings.AlarmPresetTimes);
  lines.push_back(Installation(settings));
  lines.push_back(ReferenceDates(settings));
  AddFavouriteNumbers(lines, settings);
  AddNumbered<Colour>(lines, "Color Graf15 ", 1, settings.ChartColourPalette);
  AddNumbered<Colour>(lines, "REDODU color ", 0, settings.PlotColorTable);
  AddNumbered<Colour>(lines, "CALENDARIO color ", 0, settings.CalendarColours);
  AddNumbered<bool*>(lines, "CALENDARIO info ", 1, settings.CalendarInfoRows);
  lines.push_back(Joined({Record("CALENDA DATA FILE", &settings.CalendarDataFile),
                          Record("Carga File", Bit{&settings.LoadCalendarFileAtStart})}));
  return lines;
}

Line LastMemoryLine(Settings& settings) { return MemoryRecord(settings, kLastMemorySlot); }

}  // namespace velquo::settings_layout

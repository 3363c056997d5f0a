/*
 * Supplies the defaults that depend on a language and resets the settings while carrying some of
 * the old values over.
 */
#include "shell/core/settings.h"

#include <algorithm>

#include "texts/memories.h"

namespace velquo {
namespace {

// Memory n is slot n, so slots 4 to 20 are kept and 0 to 3 return to zero.
constexpr int kFirstKeptMemory = 4;
// Slots 8 and 9, which are chart colours 9 and 10.
constexpr int kFirstSpareChartColour = 8;

template <typename Array>
void KeepFrom(int firstSlot, const Array& source, Array& target) {
  std::copy(source.begin() + firstSlot, source.end(), target.begin() + firstSlot);
}

}  // namespace

std::array<QString, 4> DefaultInterModuleMemoryLabels(Language language) {
  const QString prefix = Txt::InterModuleMemoryPrefix.In(language);
  return {prefix + " 1", prefix + " 2", prefix + " 3", prefix + " 4"};
}

Language Settings::TextLanguage() const {
  // The number counts from 1 and the array from 0: 2 gives kLanguages[1], while 0 or 5 would index
  // outside four languages and gives Spanish.
  const bool known = LanguageNumber >= 1 && LanguageNumber <= std::ssize(kLanguages);
  return known ? kLanguages[LanguageNumber - 1] : Language::Spanish;
}

void RestoreDefaultSettings(Settings& settings, Language language) {
  // Built apart from `settings`, whose old values are still needed below. A setting that is not
  // copied here is lost, the session counter included.
  Settings restored;
  restored.InterModuleMemoryLabel = DefaultInterModuleMemoryLabels(language);
  restored.LanguageNumber = settings.LanguageNumber;
  restored.OsFamily = settings.OsFamily;
  restored.CalendarReferenceDates = settings.CalendarReferenceDates;
  KeepFrom(kFirstKeptMemory, settings.CalcMemory, restored.CalcMemory);
  KeepFrom(kFirstSpareChartColour, settings.ChartColourPalette, restored.ChartColourPalette);
  settings = std::move(restored);
}

}  // namespace velquo

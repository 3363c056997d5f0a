#include <cmath>
#include <map>
#include <set>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "support/program_folder.h"
#include "support/source_folder.h"
#include "units_elements/core/elements/element_card.h"
#include "units_elements/core/elements/periodic_system.h"

namespace velquo::elements {
namespace {

// The Blue Obelisk Data Repository, as `scripts/setup test` installs it.
constexpr char kSecondSource[] = "/usr/share/bodr/elements.xml";
// The densities of the Python package periodictable, as `scripts/setup test` installs it.
constexpr char kDensitySource[] = "/usr/lib/python3/dist-packages/periodictable/density.py";
// The heats of @exabyte-io/periodic-table.js, which `scripts/setup test` installs into build/node_modules of the
// repository, never into the system.
const QString kHeatSource =
    QString(kSourceFolder) + "build/node_modules/@exabyte-io/periodic-table.js/periodic-table.json";
// The thermal conductivities of pymatgen, as `scripts/setup test` installs them.
constexpr char kConductivitySource[] = "/usr/lib/python3/dist-packages/pymatgen/core/periodic_table.json";
constexpr double kKilojoulesPerElectronvolt = 96.48533212;
// In calories of 4.1855 J.
constexpr double kKilocaloriesPerElectronvolt = kKilojoulesPerElectronvolt / 4.1855;
constexpr double kZeroCelsius = 273.15;

using Properties = std::map<QString, QString>;

// Every element's figures by their names in the repository ("mass", "boilingpoint", ...), by atomic number.
std::map<int, Properties> ReadSecondSource() {
  QFile file(kSecondSource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::map<int, Properties> elements;
  Properties atom;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == u"atom") {
      elements[atom["atomicNumber"].toInt()] = atom;
      atom.clear();
    }
    if (!xml.isStartElement()) continue;
    const QString name = xml.attributes().value("dictRef").toString().section(':', 1);
    if (name.isEmpty()) continue;
    atom[name] = xml.name() == u"label" ? xml.attributes().value("value").toString() : xml.readElementText();
  }
  return elements;
}

// Density in g/ml by symbol, from the table `element_densities = dict(` of the package's source, whose lines read
// "    K=0.862," or "    Si=(2.33, "T=25"),".
std::map<QString, double> ReadDensities() {
  QFile file(kDensitySource);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  const qsizetype start = text.indexOf("element_densities = dict(");
  if (start < 0) return {};
  const QString table = text.mid(
      start, text.indexOf(QRegularExpression(R"(^\s*\)\s*$)", QRegularExpression::MultilineOption), start) - start);
  std::map<QString, double> densities;
  const QRegularExpression row(R"(^\s+([A-Z][a-z]?)=\(?([0-9.]+))", QRegularExpression::MultilineOption);
  for (const auto& match : row.globalMatch(table)) densities[match.captured(1)] = match.captured(2).toDouble();
  return densities;
}

QJsonObject ReadJson(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

// The disagreements that the data's README explains, of the figures named: "Si boiling point" for the row
// "| Si | boiling point | ...".
std::set<QString> ExplainedDisagreements(const std::set<QString>& figures) {
  QFile file(QString(kSourceFolder) + "resources/data/README.md");
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  std::set<QString> explained;
  const QRegularExpression row(R"(^\| ([A-Z][a-z]?) \| ([a-z ]+) \|)", QRegularExpression::MultilineOption);
  for (const auto& match : row.globalMatch(QString::fromUtf8(file.readAll()))) {
    if (figures.contains(match.captured(2))) explained.insert(match.captured(1) + ' ' + match.captured(2));
  }
  return explained;
}

// Where a figure of ours disagrees with its source, the README must say why; and a row for a figure that agrees by now
// would mislead the next reader.
class Disagreements {
 public:
  explicit Disagreements(const std::set<QString>& figures) : explained_(ExplainedDisagreements(figures)) {}
  ~Disagreements() {
    for (const QString& row : explained_) EXPECT_TRUE(found_.contains(row)) << row.toStdString() << " agrees by now";
  }

  bool IsEmpty() const { return explained_.empty(); }
  void Add(const QString& symbol, const char* figure, const QString& ours, const QString& theirs) {
    found_.insert(symbol + ' ' + figure);
    EXPECT_TRUE(explained_.contains(symbol + ' ' + figure))
        << symbol.toStdString() << ' ' << figure << ": " << ours.toStdString() << " here, " << theirs.toStdString()
        << " in the source";
  }

 private:
  std::set<QString> explained_;
  std::set<QString> found_;
};

std::optional<double> Stored(const ElementRecord& record, Field field) {
  QString text = record[field];
  if (text.startsWith('(') && text.endsWith(')')) text = text.mid(1).chopped(1);
  return NumberFormat(',').Parse(text);
}

std::optional<double> Theirs(const Properties& element, const char* name) {
  const auto found = element.find(name);
  if (found == element.end()) return std::nullopt;
  return NumberFormat().Parse(found->second);
}

// "[Ar] 3d¹⁰ 4s¹" and "Ar 3d10 4s1" alike become "Ar3d104s1".
QString PlainConfiguration(QString configuration) {
  const QString superscripts = "⁰¹²³⁴⁵⁶⁷⁸⁹";
  for (int digit = 0; digit < 10; ++digit) configuration.replace(superscripts[digit], QChar(u'0' + digit));
  return configuration.remove(QRegularExpression(R"([\[\]\s])"));
}

struct Figure {
  const char* Name;  // As the README names it.
  Field Of;
  const char* TheirName;
  double (*Theirs)(double);
  // How far two careful sources may lie apart, given their figure.
  double (*Spread)(double);
};

const Figure kFigures[] = {
    {"weight", Field::Weight, "mass", [](double u) { return u; }, [](double) { return 0.01; }},
    {"melting point", Field::MeltingPoint, "meltingpoint", [](double kelvin) { return kelvin - kZeroCelsius; },
     [](double celsius) { return std::max(5.0, 0.01 * (celsius + kZeroCelsius)); }},
    {"boiling point", Field::BoilingPoint, "boilingpoint", [](double kelvin) { return kelvin - kZeroCelsius; },
     [](double celsius) { return std::max(10.0, 0.02 * (celsius + kZeroCelsius)); }},
    {"covalent radius", Field::CovalentRadius, "radiusCovalent", [](double angstrom) { return angstrom; },
     [](double) { return 0.03; }},
    {"ionisation energy", Field::Ionisation, "ionization",
     [](double electronvolts) { return electronvolts * kKilocaloriesPerElectronvolt; },
     [](double kilocalories) { return 0.002 * kilocalories; }},
    {"electronegativity", Field::RevisedElectronegativity, "electronegativityPauling", [](double x) { return x; },
     [](double) { return 0.02; }},
};

// Where two sources give a figure, they agree within the usual spread, or the README says which one we took and why.
TEST(ElementSources, AgreeWithTheSecondSourceOrTheReadmeSaysWhyNot) {
  const std::map<int, Properties> theirs = ReadSecondSource();
  ASSERT_EQ(theirs.size(), 119U) << kSecondSource << " is missing or damaged; `scripts/setup test` installs it";
  const std::map<QString, double> densities = ReadDensities();
  ASSERT_GT(densities.size(), 90U) << kDensitySource << " is missing or damaged; `scripts/setup test` installs it";
  std::set<QString> figures = {"density", "configuration"};
  for (const Figure& figure : kFigures) figures.insert(figure.Name);
  Disagreements disagreements(figures);
  ASSERT_FALSE(disagreements.IsEmpty()) << "resources/data/README.md lists no disagreement";

  const ElementDatabase database(BuiltProgramFolder());
  for (int z = kHydrogen; z <= kElementCount; ++z) {
    const ElementRecord record = database.Find(z).value();
    const Properties& element = theirs.at(z);
    const QString symbol = record[Field::Symbol];
    ASSERT_EQ(symbol, element.at("symbol"));
    const auto differ = [&](const char* figure, const QString& ours, const QString& other) {
      disagreements.Add(symbol, figure, ours, other);
    };
    for (const Figure& figure : kFigures) {
      const std::optional<double> ours = Stored(record, figure.Of);
      const std::optional<double> raw = Theirs(element, figure.TheirName);
      if (!ours || !raw) continue;
      const double other = figure.Theirs(*raw);
      if (std::abs(*ours - other) > figure.Spread(other)) {
        differ(figure.Name, record[figure.Of], QString::number(other));
      }
    }
    // Its densities of the gases are those of the liquids.
    const std::optional<double> density = Stored(record, Field::Density);
    if (const auto theirs = densities.find(symbol); density && theirs != densities.end() && !IsGas(z)) {
      if (std::abs(*density - theirs->second) > 0.02 * theirs->second) {
        differ("density", record[Field::Density], QString::number(theirs->second));
      }
    }
    const auto configuration = element.find("electronicConfiguration");
    if (configuration != element.end() &&
        PlainConfiguration(record[Field::Structure]) != PlainConfiguration(configuration->second)) {
      differ("configuration", record[Field::Structure], configuration->second);
    }
  }
}

// The digits of a figure, leading zeros aside: "100" and "1,00" have three, "0,001805" four.
int DigitsOf(const QString& figure) {
  int digits = 0;
  for (const QChar character : figure) {
    if (character.isDigit() && (digits > 0 || character != u'0')) ++digits;
  }
  return digits;
}

// The first number of a source's entry ("14.267 (H-H)", "(13.4)", "~340", 0.753), as the source writes it; nothing for
// "-", "n/a" or "no data".
QString FirstNumber(const QJsonValue& entry) {
  const QString text =
      entry.isDouble() ? QString::number(entry.toDouble(), 'g', QLocale::FloatingPointShortest) : entry.toString();
  return QRegularExpression(R"([0-9]+(\.[0-9]+)?)").match(text).captured();
}

// The card shows each energy in joules as its source gives it: the same number with the same digits. An ionisation
// energy, which the source gives in electronvolts, is the nearest figure in kJ/mol with the digits of the calories.
TEST(ElementSources, JouleFiguresAreTheSourcesOwn) {
  const std::map<int, Properties> bodr = ReadSecondSource();
  ASSERT_EQ(bodr.size(), 119U) << kSecondSource << " is missing or damaged; `scripts/setup test` installs it";
  const QJsonObject heats = ReadJson(kHeatSource);
  ASSERT_GT(heats.size(), 100) << kHeatSource.toStdString()
                               << " is missing or damaged; `scripts/setup test` installs it";
  const QJsonObject conductivities = ReadJson(kConductivitySource);
  ASSERT_GT(conductivities.size(), 100) << kConductivitySource
                                        << " is missing or damaged; `scripts/setup test` installs it";
  std::map<QString, QJsonObject> heatsBySymbol;
  for (const QJsonValue element : heats) heatsBySymbol[element["symbol"].toString()] = element.toObject();

  const struct {
    const char* Name;  // As the README names it.
    Field Of;
    const char* TheirName;
    double Scale;  // From their unit to ours: W/(m·K) is a hundredth of J/(s·cm·°C).
  } kHeats[] = {
      {"specific heat", Field::SpecificHeat, "specific_heat_J_g_mol", 1},
      {"heat of fusion", Field::FusionHeat, "fusion_heat_kJ_mol", 1},
      {"heat of vaporisation", Field::VaporisationHeat, "evaporation_heat_kJ_mol", 1},
      {"thermal conductivity", Field::ThermalConductivity, "Thermal conductivity", 0.01},
  };
  std::set<QString> figures = {"ionisation energy"};
  for (const auto& heat : kHeats) figures.insert(heat.Name);
  Disagreements disagreements(figures);

  const ElementDatabase database(BuiltProgramFolder());
  for (int z = kHydrogen; z <= kElementCount; ++z) {
    const ElementRecord record = database.Find(z).value();
    const QString symbol = record[Field::Symbol];
    SCOPED_TRACE(symbol.toStdString());
    for (const auto& [name, field, theirName, scale] : kHeats) {
      const QString ours = record.InJoules(field);
      if (ours == kNoValue) continue;
      const QJsonObject& source =
          field == Field::ThermalConductivity ? conductivities[symbol].toObject() : heatsBySymbol[symbol];
      const QString theirs = FirstNumber(source[theirName]);
      const std::optional<double> value = NumberFormat(',').Parse(ours);
      if (!value) {
        ADD_FAILURE() << name << ' ' << ours.toStdString() << " is no number";
      } else if (theirs.isEmpty()) {
        disagreements.Add(symbol, name, ours, "no figure");
      } else if (std::abs(*value - theirs.toDouble() * scale) > 1e-9 * *value || DigitsOf(ours) != DigitsOf(theirs)) {
        disagreements.Add(symbol, name, ours, theirs);
      }
    }
    const QString ours = record.InJoules(Field::Ionisation);
    const std::optional<double> electronvolts = Theirs(bodr.at(z), "ionization");
    const std::optional<double> parsed = NumberFormat(',').Parse(ours);
    if (ours == kNoValue || !electronvolts || !parsed) continue;
    const double kilojoules = *electronvolts * kKilojoulesPerElectronvolt;
    const double lastDigit = std::pow(10.0, std::floor(std::log10(*parsed)) - DigitsOf(ours) + 1);
    // As many digits as the calories have, but all those before the point: 14.534 eV is 1402 kJ/mol, not 1400.
    const auto digits = [&] {
      return std::max(DigitsOf(record[Field::Ionisation]), static_cast<int>(std::log10(kilojoules)) + 1);
    };
    if (kilojoules < 1 || DigitsOf(ours) != digits() || std::abs(*parsed - kilojoules) > lastDigit / 2) {
      disagreements.Add(symbol, "ionisation energy", ours, QString::number(kilojoules));
    }
  }
}

}  // namespace
}  // namespace velquo::elements

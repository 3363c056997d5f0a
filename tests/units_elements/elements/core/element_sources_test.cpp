#include <map>
#include <set>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "support/program_folder.h"
#include "support/source_folder.h"
#include "units_elements/core/elements/element_card.h"
#include "units_elements/core/elements/periodic_system.h"

namespace velquo::elements {
namespace {

// The Blue Obelisk Data Repository, as scripts/setup installs it.
constexpr char kSecondSource[] = "/usr/share/bodr/elements.xml";
// The densities of the Python package periodictable, as scripts/setup installs it.
constexpr char kDensitySource[] = "/usr/lib/python3/dist-packages/periodictable/density.py";
// In calories of 4.1855 J: 96.485 33212 kJ/mol to the electronvolt.
constexpr double kKilocaloriesPerElectronvolt = 96.48533212 / 4.1855;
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

// The disagreements that the data's README explains: "Si boiling point" for the row "| Si | boiling point | ...".
std::set<QString> ExplainedDisagreements() {
  QFile file(QString(kSourceFolder) + "resources/data/README.md");
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  std::set<QString> explained;
  const QRegularExpression row(R"(^\| ([A-Z][a-z]?) \| ([a-z ]+) \|)", QRegularExpression::MultilineOption);
  for (const auto& match : row.globalMatch(QString::fromUtf8(file.readAll()))) {
    explained.insert(match.captured(1) + ' ' + match.captured(2));
  }
  return explained;
}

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
  ASSERT_EQ(theirs.size(), 119U) << kSecondSource << " is missing or damaged; scripts/setup installs it";
  const std::map<QString, double> densities = ReadDensities();
  ASSERT_GT(densities.size(), 90U) << kDensitySource << " is missing or damaged; scripts/setup installs it";
  const std::set<QString> explained = ExplainedDisagreements();
  ASSERT_FALSE(explained.empty()) << "resources/data/README.md lists no disagreement";

  const ElementDatabase database(BuiltProgramFolder());
  std::set<QString> found;
  for (int z = kHydrogen; z <= kElementCount; ++z) {
    const ElementRecord record = database.Find(z).value();
    const Properties& element = theirs.at(z);
    const QString symbol = record[Field::Symbol];
    ASSERT_EQ(symbol, element.at("symbol"));
    const auto differ = [&](const char* figure, const QString& ours, const QString& other) {
      found.insert(symbol + ' ' + figure);
      EXPECT_TRUE(explained.contains(symbol + ' ' + figure))
          << symbol.toStdString() << ' ' << figure << ": " << ours.toStdString() << " here, " << other.toStdString()
          << " in the second source";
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
  // A row for a figure that now agrees would mislead the next reader.
  for (const QString& row : explained) EXPECT_TRUE(found.contains(row)) << row.toStdString() << " agrees by now";
}

}  // namespace
}  // namespace velquo::elements

/*
 * Gives the symbol and the localized names of a chemical element from its atomic number. One table
 * compiled into the program serves all the functions, so none of them needs the element database,
 * and a card without a record can still show its name. An atomic number becomes a row by
 * subtracting 1, and a language becomes a column by the value of its enumerator, so the order of
 * rows and columns is part of the data.
 */
#include "units_elements/core/elements/element_names.h"

#include <QStringList>

#include "units_elements/core/elements/periodic_system.h"

namespace velquo::elements {
namespace {

// The texts are literals, so the pointers stay valid for the whole run; a QString is made from
// them only when a function is called.
struct Naming {
  const char* Symbol;
  // One name for each entry of kLanguages. A row with too many names does not compile, but one
  // with too few does: the rest are null pointers, from which GetElementName makes a null string.
  // A new language therefore needs a name added to every row.
  const char* Names[std::size(kLanguages)];
};

// Ordered by atomic number without gaps, since the position is the only link between an element
// and its number: potassium, number 19, is at index 18. The names in a row run Spanish, English,
// French, Catalan, which must agree with the values of Language. Accents and the middle dot in
// "Beril·li" are read as UTF-8 when Qt builds the string, so the file has to keep that encoding.
constexpr Naming kNamings[] = {
    {"H", {"Hidrógeno", "Hydrogen", "Hydrogène", "Hidrogen"}},
    {"He", {"Helio", "Helium", "Hélium", "Heli"}},
    {"Li", {"Litio", "Lithium", "Lithium", "Liti"}},
    {"Be", {"Berilio", "Beryllium", "Béryllium", "Beril·li"}},
    {"B", {"Boro", "Boron", "Bore", "Bor"}},
    {"C", {"Carbono", "Carbon", "Carbone", "Carboni"}},
    {"N", {"Nitrógeno", "Nitrogen", "Azote", "Nitrogen"}},
    {"O", {"Oxígeno", "Oxygen", "Oxygène", "Oxigen"}},
    {"F", {"Flúor", "Fluorine", "Fluor", "Fluor"}},
    {"Ne", {"Neón", "Neon", "Néon", "Neó"}},
    {"Na", {"Sodio", "Sodium", "Sodium", "Sodi"}},
    {"Mg", {"Magnesio", "Magnesium", "Magnésium", "Magnesi"}},
    {"Al", {"Aluminio", "Aluminum", "Aluminium", "Alumini"}},
    {"Si", {"Silicio", "Silicon", "Silicium", "Silici"}},
    {"P", {"Fósforo", "Phosphorus", "Phosphore", "Fòsfor"}},
    {"S", {"Azufre", "Sulfur", "Soufre", "Sofre"}},
    {"Cl", {"Cloro", "Chlorine", "Chlore", "Clor"}},
    {"Ar", {"Argón", "Argon", "Argon", "Argó"}},
    {"K", {"Potasio", "Potassium", "Potassium", "Potassi"}},
    {"Ca", {"Calcio", "Calcium", "Calcium", "Calci"}},
    {"Sc", {"Escandio", "Scandium", "Scandium", "Escandi"}},
    {"Ti", {"Titanio", "Titanium", "Titane", "Titani"}},
    {"V", {"Vanadio", "Vanadium", "Vanadium", "Vanadi"}},
    {"Cr", {"Cromo", "Chromium", "Chrome", "Crom"}},
    {"Mn", {"Manganeso", "Manganese", "Manganèse", "Manganés"}},
    {"Fe", {"Hierro", "Iron", "Fer", "Ferro"}},
    {"Co", {"Cobalto", "Cobalt", "Cobalt", "Cobalt"}},
    {"Ni", {"Níquel", "Nickel", "Nickel", "Niquel"}},
    {"Cu", {"Cobre", "Copper", "Cuivre", "Coure"}},
    {"Zn", {"Cinc", "Zinc", "Zinc", "Zinc"}},
    {"Ga", {"Galio", "Gallium", "Gallium", "Gal·li"}},
    {"Ge", {"Germanio", "Germanium", "Germanium", "Germani"}},
    {"As", {"Arsénico", "Arsenic", "Arsenic", "Arsènic"}},
    {"Se", {"Selenio", "Selenium", "Sélénium", "Seleni"}},
    {"Br", {"Bromo", "Bromine", "Brome", "Brom"}},
    {"Kr", {"Kriptón", "Krypton", "Krypton", "Criptó"}},
    {"Rb", {"Rubidio", "Rubidium", "Rubidium", "Rubidi"}},
    {"Sr", {"Estroncio", "Strontium", "Strontium", "Estronci"}},
    {"Y", {"Ytrio", "Yttrium", "Yttrium", "Itri"}},
    {"Zr", {"Circonio", "Zirconium", "Zirconium", "Zirconi"}},
    {"Nb", {"Niobio", "Niobium", "Niobium", "Niobi"}},
    {"Mo", {"Molibdeno", "Molybdenum", "Molybdène", "Molibdè"}},
    {"Tc", {"Tecnecio", "Technetium", "Technétium", "Tecneci"}},
    {"Ru", {"Rutenio", "Ruthenium", "Ruthénium", "Ruteni"}},
    {"Rh", {"Rodio", "Rhodium", "Rhodium", "Rodi"}},
    {"Pd", {"Paladio", "Palladium", "Palladium", "Pal·ladi"}},
    {"Ag", {"Plata", "Silver", "Argent", "Plata"}},
    {"Cd", {"Cadmio", "Cadmium", "Cadmium", "Cadmi"}},
    {"In", {"Indio", "Indium", "Indium", "Indi"}},
    {"Sn", {"Estaño", "Tin", "Etain", "Estany"}},
    {"Sb", {"Antimonio", "Antimony", "Antimoine", "Antimoni"}},
    {"Te", {"Teluro", "Tellurium", "Tellure", "Teluri"}},
    {"I", {"Yodo", "Iodine", "Iode", "Iode"}},
    {"Xe", {"Xenón", "Xenon", "Xénon", "Xenó"}},
    {"Cs", {"Cesio", "Cesium", "Césium", "Cesi"}},
    {"Ba", {"Bario", "Barium", "Baryum", "Bari"}},
    {"La", {"Lantano", "Lanthanum", "Lanthane", "Lantani"}},
    {"Ce", {"Cerio", "Cerium", "Cérium", "Ceri"}},
    {"Pr", {"Praseodimio", "Praseodymium", "Praséodyme", "Praseodimi"}},
    {"Nd", {"Neodimio", "Neodymium", "Néodyme", "Neodimi"}},
    {"Pm", {"Prometio", "Promethium", "Prométhium", "Prometi"}},
    {"Sm", {"Samario", "Samarium", "Samarium", "Samari"}},
    {"Eu", {"Europio", "Europium", "Europium", "Europi"}},
    {"Gd", {"Gadolinio", "Gadolinium", "Gadolinium", "Gadolini"}},
    {"Tb", {"Terbio", "Terbium", "Terbium", "Terbi"}},
    {"Dy", {"Disprosio", "Dysprosium", "Dysprosium", "Disprosi"}},
    {"Ho", {"Holmio", "Holmium", "Holmium", "Holmi"}},
    {"Er", {"Erbio", "Erbium", "Erbium", "Erbi"}},
    {"Tm", {"Tulio", "Thulium", "Thulium", "Tuli"}},
    {"Yb", {"Yterbio", "Ytterbium", "Ytterbium", "Iterbi"}},
    {"Lu", {"Lutecio", "Lutetium", "Lutétium", "Luteci"}},
    {"Hf", {"Hafnio", "Hafnium", "Hafnium", "Hafni"}},
    {"Ta", {"Tántalo", "Tantalum", "Tantale", "Tàntal"}},
    {"W", {"Volframio", "Wolfram", "Tungstène", "Tungstè"}},
    {"Re", {"Renio", "Rhenium", "Rhénium", "Reni"}},
    {"Os", {"Osmio", "Osmium", "Osmium", "Osmi"}},
    {"Ir", {"Iridio", "Iridium", "Iridium", "Iridi"}},
    {"Pt", {"Platino", "Platinum", "Platine", "Platí"}},
    {"Au", {"Oro", "Gold", "Or", "Or"}},
    {"Hg", {"Mercurio", "Mercury", "Mercure", "Mercuri"}},
    {"Tl", {"Talio", "Thallium", "Thallium", "Tal·li"}},
    {"Pb", {"Plomo", "Lead", "Plomb", "Plom"}},
    {"Bi", {"Bismuto", "Bismuth", "Bismuth", "Bismut"}},
    {"Po", {"Polonio", "Polonium", "Polonium", "Poloni"}},
    {"At", {"Astato", "Astatine", "Astate", "Astat"}},
    {"Rn", {"Radón", "Radon", "Radon", "Radó"}},
    {"Fr", {"Francio", "Francium", "Francium", "Franci"}},
    {"Ra", {"Radio", "Radium", "Radium", "Radi"}},
    {"Ac", {"Actinio", "Actinium", "Actinium", "Actini"}},
    {"Th", {"Torio", "Thorium", "Thorium", "Tori"}},
    {"Pa", {"Protoactinio", "Protactinium", "Protactinium", "Protoactini"}},
    {"U", {"Uranio", "Uranium", "Uranium", "Urani"}},
    {"Np", {"Neptunio", "Neptunium", "Neptunium", "Neptuni"}},
    {"Pu", {"Plutonio", "Plutonium", "Plutonium", "Plutoni"}},
    {"Am", {"Americio", "Americium", "Américium", "Americi"}},
    {"Cm", {"Curio", "Curium", "Curium", "Curi"}},
    {"Bk", {"Berkelio", "Berkelium", "Berkélium", "Berkeli"}},
    {"Cf", {"Californio", "Californium", "Californium", "Californi"}},
    {"Es", {"Einstenio", "Einstenium", "Einsteinium", "Einsteini"}},
    {"Fm", {"Fermio", "Fermium", "Fermium", "Fermi"}},
    {"Md", {"Mendelevio", "Mendelevium", "Mendélévium", "Mendelevi"}},
    {"No", {"Nobelio", "Nobelium", "Nobélium", "Nobeli"}},
    {"Lr", {"Laurencio", "Lawrencium", "Lawrencium", "Laurenci"}},
    {"Rf", {"Rutherfordio", "Rutherfordium", "Rutherfordium", "Rutherfordi"}},
    {"Db", {"Dubnio", "Dubnium", "Dubnium", "Dubni"}},
    {"Sg", {"Seaborgio", "Seaborgium", "Seaborgium", "Seaborgi"}},
    {"Bh", {"Bohrio", "Bohrium", "Bohrium", "Bohri"}},
    {"Hs", {"Hassio", "Hassium", "Hassium", "Hassi"}},
    {"Mt", {"Meitnerio", "Meitnerium", "Meitnerium", "Meitneri"}},
    {"Ds", {"Darmstadtio", "Darmstadtium", "Darmstadtium", "Darmstadti"}},
    {"Rg", {"Roentgenio", "Roentgenium", "Roentgenium", "Roentgeni"}},
};
// Stops the build when a row is added or lost without a matching change of kElementCount. Only the
// count is compared: two rows exchanged would still compile and give each element the other's
// symbol and names.
static_assert(std::size(kNamings) == kElementCount);

}  // namespace

// The number must lie from 1 to kElementCount, because it is used as an index without a test; 0
// would point before the table.
QString ElementSymbol(int z) { return kNamings[z - 1].Symbol; }

// The same range of numbers applies. For 26 the row is index 25, iron, where column 0 holds
// "Hierro" and column 1 "Iron".
QString GetElementName(int z, Language language) { return kNamings[z - 1].Names[static_cast<int>(language)]; }

// Each language contributes its name even where names coincide, so 27 gives the number, "Cobalto"
// once and "Cobalt" three times. No name in the table contains a comma, so the parts can still be
// told apart after the join.
QString NumberAndAllNames(int z) {
  QStringList parts = {QString::number(z)};
  for (const Language language : kLanguages) parts += GetElementName(z, language);
  return parts.join(", ");
}

}  // namespace velquo::elements

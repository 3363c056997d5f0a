/*
 * Checks the texts of the error catalogue, word for word on a sample and then for presence over a
 * whole span of codes. Both tests go through one helper that casts a plain int to ErrorCode, so
 * they can also ask for codes that the catalogue does not list.
 */
#include "shell/core/error_catalogue.h"

#include <QSet>

#include <gtest/gtest.h>

namespace velquo {
namespace {

QString MessageOf(int code, Language language) { return ErrorMessageText(static_cast<ErrorCode>(code), language); }

TEST(ErrorCatalogue, JoinsThePrefixAndTheTextsOfAMessage) {
  // Codes 917 and 918 are questions and carry no error prefix. Code 210 in Catalan is the prefix
  // alone, which is still not empty and so counts as a message in the sweep below.
  const struct {
    int Code;
    Language In;
    const char* Message;
  } kCases[] = {
      {1, Language::Spanish, "Error:  Entrada No válida."},
      {1, Language::English, "Error:  Incorrect Entry."},
      {19, Language::French, "Erreur\u00A0:  Division par zéro."},
      {27, Language::English, "Error:  Invalid Number in Base "},
      {52, Language::Spanish, "Error:  Regresión Incompatible con Datos"},
      {53, Language::Spanish, "Error:  Número de pares (X,Y) Insuficientes.\nImposible concluir Regresión."},
      {204, Language::Spanish, "Error:  Los Valores Inicial y Final del Intervalo X deben ser Diferentes."},
      {210, Language::Catalan, "Error:  "},
      {600, Language::Catalan, "Error:  No hi ha cap aposta seleccionada."},
      {701, Language::Catalan, "Error:  Format d'hora no vàlid.\nTorneu-ho a provar."},
      {702, Language::Spanish, "Error:  Formato de Hora No Válido."},
      {917, Language::Spanish, "¿ Desea Guardar el Fichero Actual ?"},
      {918, Language::Catalan, "S'han fet canvis al fitxer actual.\n\nVoleu desar els canvis?"},
  };
  for (const auto& [code, language, message] : kCases) EXPECT_EQ(MessageOf(code, language), message) << code;
}

TEST(ErrorCatalogue, HasAMessageForTheListedCodesAndNoOther) {
  // Both ends of a range belong to it, so {910, 910} lists a single code.
  const std::pair<int, int> kListedRanges[] = {{1, 55},    {100, 109}, {200, 210},  {300, 301}, {500, 504},
                                               {600, 603}, {700, 703}, {900, 908},  {910, 910}, {912, 912},
                                               {916, 918}, {925, 925}, {1000, 1000}};
  QSet<int> listed;
  for (const auto& [first, last] : kListedRanges) {
    for (int code = first; code <= last; ++code) listed.insert(code);
  }
  for (const Language language : kLanguages) {
    // Starts below the first listed code and ends one past the last. Comparing two truth values
    // catches a missing text as well as a surplus one.
    for (int code = -1; code <= 1001; ++code) {
      EXPECT_EQ(!MessageOf(code, language).isEmpty(), listed.contains(code)) << code;
    }
  }
}

}  // namespace
}  // namespace velquo

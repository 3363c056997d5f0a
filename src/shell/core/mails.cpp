/*
 * Builds the two mail links from the maker's address, a subject and a body, and leaves opening
 * them to the caller.
 */
#include "shell/core/mails.h"

#include "platform/system/links.h"
#include "shell/core/product.h"
#include "texts/shell.h"

namespace velquo {

// The subject is the same in all languages; only the body follows `locale`.
QUrl ContactMail(const Locale& locale) {
  return MailUrl(ContactMailAddress(), "info Velquo - From acerca de Velquo", locale.Text(Txt::AboutContactBody));
}

QUrl LanguageErrorReport(const Locale& locale) {
  constexpr int kErrorsInForm = 3;
  constexpr Phrase kBlank;
  // Ends each phrase with "\r\n", the line break that mail links use, so a blank phrase becomes an
  // empty line.
  const auto lines = [&](std::initializer_list<Phrase> phrases) {
    QString text;
    for (const Phrase phrase : phrases) text += locale.Text(phrase) + "\r\n";
    return text;
  };
  const QString sender = lines({Txt::AboutMailOptional, kBlank, Txt::AboutMailName, Txt::AboutMailAge,
                                Txt::AboutMailCountry, Txt::AboutMailProfession, Txt::AboutMailEmail, kBlank});
  const QString error = lines({Txt::AboutMailWrongText, Txt::AboutMailCorrectText, Txt::AboutMailWhere,
                               Txt::AboutMailTool, Txt::AboutMailObject, kBlank});
  const QString close =
      lines({kBlank, Txt::AboutMailMoreErrors, kBlank, Txt::AboutMailThanks, Txt::AboutMailSignature});
  // The block for one error is repeated, so the form has 8 lines about the sender, 3 * 6 = 18 for
  // errors and 5 to close.
  return MailUrl(ContactMailAddress(), locale.Text(Txt::AboutMailSubject),
                 sender + error.repeated(kErrorsInForm) + close);
}

}  // namespace velquo

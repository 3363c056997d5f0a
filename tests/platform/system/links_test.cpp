/*
 * Compares the encoded form of the URLs made from typed text, where an escape that is absent or
 * applied twice shows up. WebPageUrl gives no value for text that is not a web address, and
 * MailUrl keeps each text inside its own field.
 */
#include "platform/system/links.h"

#include <gtest/gtest.h>

namespace velquo {
namespace {

TEST(WebPageUrl, OpensOnlyWebPages) {
  constexpr const char* kNothing = "";
  // Text without a scheme gets https, and the colon before a port must not be taken for the end of
  // a scheme.
  const std::pair<const char*, const char*> kCases[] = {
      {"http://example.org/a?b=1#c", "http://example.org/a?b=1#c"},
      {"HTTPS://Example.org/A b", "https://example.org/A%20b"},
      {"  www.example.org ", "https://www.example.org"},
      {"example.org:8080/news", "https://example.org:8080/news"},
      {"españa.example", "https://xn--espaa-rta.example"},
      {"", kNothing},
      {"/bin/sh", kNothing},
      {"../notes.txt", kNothing},
      {"C:\\tools\\run.exe", kNothing},
      {"file:///x", kNothing},
      {"ftp://example.org", kNothing},
      {"mailto:someone@example.org", kNothing},
      {"javascript:alert(1)", kNothing},
      {"https:///bin/sh", kNothing},
      {"--help", kNothing},
      {"two words", kNothing},
  };
  for (const auto& [text, expected] : kCases) {
    EXPECT_STREQ(WebPageUrl(text).value_or(QUrl()).toEncoded(), expected) << text;
  }
}

TEST(MailUrl, EncodesEachTextOnceAsUtf8) {
  // The typed %0d stays text because its percent sign becomes %25, while CR LF, a lone LF and a
  // lone CR each become %0D%0A.
  EXPECT_STREQ(MailUrl("info@example.org", "Q&A #1", "sí, 100%0d\r\na+b=c\nd\re").toEncoded(),
               "mailto:info@example.org?subject=Q%26A%20%231"
               "&body=s%C3%AD%2C%20100%250d%0D%0Aa%2Bb%3Dc%0D%0Ad%0D%0Ae");
}

TEST(MailUrl, TheAddressCannotAddFields) {
  EXPECT_STREQ(MailUrl("a@example.org?bcc=b@example.org&x", "s", "b").toEncoded(),
               "mailto:a@example.org%3Fbcc%3Db@example.org%26x?subject=s&body=b");
}

}  // namespace
}  // namespace velquo

// Feeds arbitrary bytes to the RTF-to-HTML converter: it ends, and the
// text it writes opens no tag it does not close.

#include <QByteArray>
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

#include "common/platform/documents/rtf_to_html.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static int argc = 1;
  static char name[] = "rtf_to_html_fuzz";
  static char *argv[] = {name, nullptr};
  static QGuiApplication *app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QString html = vh::rtfToHtml(bytes);
  if (!html.endsWith(QLatin1String("\r\n"))) abort();
  for (const char *tag : {"b>", "i>", "u>", "s>", "sup>", "sub>", "li>"}) {
    const QString t = QLatin1String(tag);
    if (html.count(QLatin1Char('<') + t) != html.count(QStringLiteral("</") + t)) abort();
  }
  if (html.count(QLatin1String("<span style=")) != html.count(QLatin1String("</span>"))) abort();
  if (html.contains(QLatin1String("<script"))) abort();
  return 0;
}

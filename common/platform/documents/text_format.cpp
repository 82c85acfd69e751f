#include "common/platform/documents/text_format.h"

#include <QFileInfo>
#include <QStringList>

namespace vh {

int TextFormatFromExtension(const QString &fileName, int mode, TextFormatVariant variant) {
  const QString name = fileName.toUpper();
  const auto tail = [&name](qsizetype n) { return name.right(n); };
  if (tail(3) == QLatin1String("RTF")) return textformat::Rtf;
  static const QStringList sourceEndings = {"FRM", "BAS", "VBP", "CLS"};
  static const QStringList plainEndings = {"TXT", "LST", "ASC", "LOG", "SOF", "CFL", "BKS", "TPL", "VAV", "GTL"};
  // The text tool's strict question knows only texts it edits as they are.
  if (variant == TextFormatVariant::AlsoProgramSources && mode == 1)
    return plainEndings.contains(tail(3)) || sourceEndings.contains(tail(3)) ? textformat::Plain : textformat::NotText;
  if (tail(3) == QLatin1String("HTM") || tail(4) == QLatin1String("HTML") || tail(6) == QLatin1String(".XHTML"))
    return textformat::Html;
  if (tail(3) == QLatin1String("DOC")) return textformat::Doc;
  if (tail(3) == QLatin1String("XML")) return textformat::Xml;
  if (tail(3) == QLatin1String("CSS")) return textformat::Css;
  if (tail(3) == QLatin1String("PDF")) return textformat::Pdf;
  if (tail(4) == QLatin1String("DOCX")) return textformat::Docx;
  if (tail(4) == QLatin1String("XLSX")) return textformat::Xlsx;
  if (mode != 1) return textformat::Plain;

  static const QStringList formEndings = {"FRM", "VBP"};
  if (plainEndings.contains(tail(3))) return textformat::Plain;
  if (variant == TextFormatVariant::AlsoFormFiles && formEndings.contains(tail(3))) return textformat::Plain;
  return textformat::NotText;
}

int TextFormatFromWholeExtension(const QString &fileName) {
  const QString name = QFileInfo(fileName).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return textformat::Plain;
  const QString extension = name.mid(dot + 1).toUpper();
  // The endings decide as they do for everyone, but only as whole
  // extensions: "SHTM" or "ADOC" merely end like one.
  static const QStringList known = {"RTF", "HTM", "HTML", "XHTML", "DOC", "DOCX", "XML", "CSS", "PDF", "XLSX"};
  return known.contains(extension) ? TextFormatFromExtension(extension, 0) : textformat::Plain;
}

bool viewableAsText(int format) {
  return format != textformat::NotText && format != textformat::Pdf && format != textformat::Xlsx;
}

}  // namespace vh

#include "corpus/node_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextDocument>

#include "common/platform/ansi.h"
#include "common/platform/rtf_codec.h"

namespace vh::corpus {

namespace {
bool endsWithAny(const QString &name, std::initializer_list<const char *> endings) {
  for (const char *e : endings)
    if (name.endsWith(QLatin1String(e), Qt::CaseInsensitive)) return true;
  return false;
}
}  // namespace

int textControlFormatOfFile(const QString &name) {
  if (endsWithAny(name, {"RTF"})) return fmt::Rtf;
  if (endsWithAny(name, {"HTM", "HTML", ".XHTML"})) return fmt::Html;
  if (endsWithAny(name, {"DOC"})) return fmt::Doc;
  if (endsWithAny(name, {"XML"})) return fmt::Xml;
  if (endsWithAny(name, {"PDF"})) return fmt::Pdf;
  if (endsWithAny(name, {"DOCX"})) return fmt::Docx;
  if (endsWithAny(name, {"XLSX"})) return fmt::Xlsx;
  return fmt::Plain;
}

bool isTextDocumentName(const QString &name, const QString &textExtension) {
  if (endsWithAny(name, {".TXT", ".ASC", ".LST", ".RTF", ".DOC", ".DOCX", ".HTM", ".HTML", ".XHTML"})) return true;
  if (textExtension == QLatin1String(kNoEntry)) return true;
  return name.right(textExtension.size()).compare(textExtension, Qt::CaseInsensitive) == 0;
}

bool isImageFileName(const QString &name) {
  return endsWithAny(name, {".JPG", ".JPEG", ".BMP", ".PNG", ".GIF", ".TIF", ".ICO"});
}

bool isSoundFileName(const QString &name) { return endsWithAny(name, {".WAV", ".MP3"}); }

bool isHtmlFileName(const QString &name, bool loadHtmlAsText) {
  return !loadHtmlAsText && endsWithAny(name, {".HTM", ".HTML", ".XHTML"});
}

bool isWordDocumentName(const QString &name) { return endsWithAny(name, {".DOC", ".DOCX"}); }

bool isTableFileName(const QString &name) { return endsWithAny(name, {".DBF"}); }

NodePlan planNode(const NodeRecord &node, const QString &baseFolder, const QString &textExtension) {
  NodePlan plan;
  const QString f = node.FileName;
  if (f.isEmpty() || f.contains(QLatin1String("Empty!"), Qt::CaseInsensitive)) return plan;
  plan.path = resolveListedPath(baseFolder, f);
  plan.format = textControlFormatOfFile(plan.path);
  if (!QFileInfo(plan.path).isFile()) {
    plan.action = NodeAction::Missing;
  } else if (isImageFileName(plan.path)) {
    plan.action = NodeAction::Picture;
  } else if (isTableFileName(plan.path)) {
    plan.action = NodeAction::Table;
  } else if (isSoundFileName(plan.path)) {
    plan.action = NodeAction::Sound;
    if (!node.Extra.startsWith(QLatin1String(kNoEntry), Qt::CaseInsensitive))
      plan.picture = resolveListedPath(baseFolder, node.Extra);
  } else if (isTextDocumentName(plan.path, textExtension)) {
    plan.action = NodeAction::Text;
  }
  return plan;
}

bool loadDocument(QTextDocument *doc, const QString &path, int format, QString *error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = f.errorString();
    return false;
  }
  const QByteArray bytes = f.readAll();
  if (format == fmt::Rtf || rtf::looksLikeRtf(bytes)) {
    const rtf::ReadResult r = rtf::read(bytes, doc);
    if (!r.ok && error) *error = r.error;
    return r.ok;
  }
  QString text;
  if (auto enc = QStringConverter::encodingForData(bytes)) {
    text = QStringDecoder(*enc).decode(bytes);
  } else {
    QStringDecoder utf8(QStringDecoder::Utf8);
    text = utf8.decode(bytes);
    if (utf8.hasError()) text = fromAnsi(bytes);
  }
  if (format == fmt::Html)
    doc->setHtml(text);
  else
    doc->setPlainText(text);
  return true;
}

}  // namespace vh::corpus

#include "corpus/frame/node_viewer.h"

#include <QFileInfo>

#include "common/platform/documents/text_document_io.h"
#include "common/core/name_endings.h"

namespace vh::corpus {

int textControlFormatOfFile(const QString &name) {
  if (endsWithAnyOf(name, {"RTF"})) return textformat::Rtf;
  if (endsWithAnyOf(name, {"HTM", "HTML", ".XHTML"})) return textformat::Html;
  if (endsWithAnyOf(name, {"DOC"})) return textformat::Doc;
  if (endsWithAnyOf(name, {"XML"})) return textformat::Xml;
  if (endsWithAnyOf(name, {"PDF"})) return textformat::Pdf;
  if (endsWithAnyOf(name, {"DOCX"})) return textformat::Docx;
  if (endsWithAnyOf(name, {"XLSX"})) return textformat::Xlsx;
  return textformat::Plain;
}

bool isTextDocumentName(const QString &name, const QString &textExtension) {
  if (endsWithAnyOf(name, {".TXT", ".ASC", ".LST", ".RTF", ".DOC", ".DOCX", ".HTM", ".HTML", ".XHTML"})) return true;
  if (textExtension == QLatin1String(kNoEntry)) return true;
  return name.right(textExtension.size()).compare(textExtension, Qt::CaseInsensitive) == 0;
}

bool isImageFileName(const QString &name) {
  return endsWithAnyOf(name, {".JPG", ".JPEG", ".BMP", ".PNG", ".GIF", ".TIF", ".ICO"});
}

bool isSoundFileName(const QString &name) { return endsWithAnyOf(name, {".WAV", ".MP3"}); }

bool isHtmlFileName(const QString &name, bool loadHtmlAsText) {
  return !loadHtmlAsText && endsWithAnyOf(name, {".HTM", ".HTML", ".XHTML"});
}

bool isWordDocumentName(const QString &name) { return endsWithAnyOf(name, {".DOC", ".DOCX"}); }

bool isTableFileName(const QString &name) { return endsWithAnyOf(name, {".DBF"}); }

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

}  // namespace vh::corpus

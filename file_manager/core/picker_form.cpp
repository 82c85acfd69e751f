#include "file_manager/core/picker_form.h"

namespace vh::shelver {
namespace {

std::function<TreePickerOptions()> &form() {
  static std::function<TreePickerOptions()> f;
  return f;
}

}  // namespace

QStringList shelverPickerPatterns() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.lst;*.txt;*.asc"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.exe"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
          QStringLiteral("*.xls;*.xlsx"),
          QStringLiteral("*.ppt;*.pptx"),
          QStringLiteral("*.trm"),
          QStringLiteral("*.dbf;*.mdb;*.accdb"),
          QStringLiteral("*.log"),
          QStringLiteral("*.sof"),
          QStringLiteral("*.bks"),
          QStringLiteral("*.cfl"),
          QStringLiteral("*.tpl"),
          QStringLiteral("*.ini")};
}

PickerNameCycle cycleNameForEditor(const QString &name, int editorSaveKind) {
  if (editorSaveKind != 1 && editorSaveKind != 2) return {name, QString()};
  const QString lower = name.toLower();
  if (!name.contains(QLatin1Char('.'))) return {name + QStringLiteral(".txt"), QStringLiteral("*.txt")};
  if (editorSaveKind == 1 && lower.endsWith(QLatin1String(".rtf")))
    return {name.left(name.size() - 4) + QStringLiteral(".txt"), QStringLiteral("*.txt")};
  if (editorSaveKind == 2 && lower.endsWith(QLatin1String(".docx")))
    return {name.left(name.size() - 5) + QStringLiteral(".txt"), QStringLiteral("*.txt")};
  if (lower.endsWith(QLatin1String(".txt")))
    return {name.left(name.size() - 4) + QStringLiteral(".rtf"), QStringLiteral("*.rtf")};
  if (editorSaveKind == 2 && lower.endsWith(QLatin1String(".rtf")))
    return {name.left(name.size() - 4) + QStringLiteral(".docx"), QStringLiteral("*.docx")};
  return {name, QString()};
}

TreePickerOptions shelverPickerForm() { return form() ? form()() : TreePickerOptions{}; }

void setShelverPickerForm(std::function<TreePickerOptions()> f) { form() = std::move(f); }

}  // namespace vh::shelver

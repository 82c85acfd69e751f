#include "file_manager/main_window/program_list_commands.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/viewer_dialogs/open_with.h"
#include "file_manager/core/ext_prog_window.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/program_choice_window.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

ExtProgOptions shelverExtProgOptions(frmFileManager &main) {
  ExtProgOptions o;
  frmFileManager *m = &main;
  o.pickFile = [m](const QString &title, const QString &pattern, const QString &proposed, bool save) {
    return pickShelverFile(*m, title, pattern, proposed, save);
  };
  o.editFile = [m](const QString &path) { m->RunSettingsTextEditor(path); };
  return o;
}

void ShowProgramsForFileTypes(frmFileManager &main, QWidget *parent) {
  frmExt_And_Prog::showModal(shelverExtProgOptions(main), parent ? parent : &main);
}

int rowForExtensionProgram(const QString &file, const QList<ExtensionProgram> &entries,
                           const QList<OpenWithProgram> &programs) {
  const QString name = QFileInfo(file).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return -1;
  const QString extension = name.mid(dot + 1).toUpper();
  static const QList<std::pair<QStringList, QString>> officePrograms{
      {{"DOC", "DOCX"}, "WINWORD.EXE"},
      {{"PPT", "PPTX"}, "POWERPNT.EXE"},
      {{"XLS", "XLSX"}, "EXCEL.EXE"},
      {{"MDB", "ACCDB"}, "MSACCESS.EXE"}};
  for (const auto &[types, office] : officePrograms) {
    if (!types.contains(extension)) continue;
    int row = -1;
    // A program kept without its ".exe" is the same program.
    for (int i = 0; i < programs.size(); ++i)
      if (const QString n = programs.at(i).name.toUpper(); n == office || n + QStringLiteral(".EXE") == office) row = i;
    return row;
  }
  for (const ExtensionProgram &e : entries) {
    if (e.extension != extension || e.program.isEmpty()) continue;
    const QString program = e.program.mid(e.program.lastIndexOf(QRegularExpression(QStringLiteral("[/\\\\]"))) + 1);
    for (int i = 0; i < programs.size(); ++i)
      if (programs.at(i).name == program) return i;
    return -1;
  }
  return -1;
}

void addShelverOpenWithCommands(frmFileManager &main, OpenWithOptions &options) {
  frmFileManager *m = &main;
  options.outlookRule = true;
  options.groupedMenus = true;
  options.preselect = [](const QString &file, const QList<OpenWithProgram> &programs) {
    return rowForExtensionProgram(file, readExtensionPrograms(extensionProgramListPath()), programs);
  };
  options.extraCommands.append({QStringLiteral("&Select from set of programs"), QKeySequence(Qt::Key_F8),
                                QStringLiteral("Set of programs"), [m](frmOpenFileWith &w) {
                                  // The set of programs opens the file itself.
                                  m->ops.FileOpName = Host::current().value(QStringLiteral("OpenWithFile")).toString();
                                  frmSpaceBarAction::showModal(m->settings, m->ops, &w);
                                }});
  options.extraCommands.append({QStringLiteral("Load with &custom program"), QKeySequence(Qt::Key_F9),
                                QStringLiteral("Custom program"), [m](frmOpenFileWith &w) {
                                  Host &h = Host::current();
                                  const QString chosen =
                                      pickShelverFile(*m, QStringLiteral("Choose program to load file with"),
                                                      QStringLiteral("*"), h.value(QStringLiteral("OpenWithCommand")).toString(),
                                                      false);
                                  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
                                  h.setValue(QStringLiteral("OpenWithCommand"), chosen);
                                  h.DialogResult = 1;
                                  w.accept();
                                }});
  options.extraCommands.append({QStringLiteral("Programs for file &types"), QKeySequence(Qt::CTRL | Qt::Key_T),
                                QStringLiteral("Programs for file types"),
                                [m](frmOpenFileWith &w) { ShowProgramsForFileTypes(*m, &w); }});
}

}  // namespace vh::shelver

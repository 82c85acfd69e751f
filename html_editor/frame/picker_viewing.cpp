#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QVBoxLayout>
#include <memory>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/plain_text_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/picture_window.h"
#include "html_editor/frame/pagewright.h"
#include "html_editor/frame/pagewright_picker.h"

namespace vh::pagewright {

namespace {

bool endsWithAny(const QString &upper, std::initializer_list<const char *> endings) {
  return std::any_of(endings.begin(), endings.end(), [&upper](const char *e) { return upper.endsWith(QLatin1String(e)); });
}

// A viewer or lister program of the settings, with the file as one argument.
void startSetProgram(const QString &program, const QString &path) {
  const QString found = existingProgram(program);
  if (found.isEmpty()) {
    ShowCannotLocate(MapDriveFolderPath(program));
    return;
  }
  startProgramOrTell(ProgramStart{found, {QDir::toNativeSeparators(path)}, QString()});
}

void openInBrowser(Pagewright &g, const QString &path) {
  // Folder and name are one argument, however many blanks they hold.
  g.RunBrowser(QDir::toNativeSeparators(path));
}

constexpr char kViewerForm[] = "PagewrightViewer";

// The program whose picker opened the formatted viewer.
Pagewright *&viewerProgram() {
  static Pagewright *g = nullptr;
  return g;
}

// The clip item: a selection goes into the cumulative clipboard; without
// one the clipboard's window opens to insert into this text.
void clipFromViewer(frm_RTF_HTM &w) {
  Pagewright *g = viewerProgram();
  if (!g) {
    w.CumulativeClipboard();
    return;
  }
  TextControl *text = w.ThisTextCtrl;
  g->ClipToCumulativeClipboard(
      text->selLength() > 0 ? text->rtfSelText() : QByteArray(),
      [&w, text](const QByteArray &rtf) {
        text->setRtfSelText(rtf);
        w.TextAltered = true;
      },
      &w);
  text->setFocus();
}

// The viewer's own find: from after its last find, case ignored, never
// round to the top.
void findInViewer(frm_RTF_HTM &w, int &findStart, QString &findText) {
  const std::optional<QString> what =
      inputBox(QStringLiteral("Enter string to find in text\r\n\r\nSearch is not sensitive to case"), w.windowTitle(),
               findText, &w);
  if (!what || what->isEmpty()) return;
  findText = *what;
  const int at = w.ThisTextCtrl->find(findText, findStart, TextControl::FindNoMessageBox);
  if (at < 0) {
    QApplication::beep();
    msgBox(QStringLiteral("No (further) find for \r\n\r\n\"") + findText + QStringLiteral("\"\r\n"),
           mb::OkOnly | mb::Information, QString(), &w);
    return;
  }
  findStart = at + int(findText.size());
}

void applyViewerColour(frm_RTF_HTM &w, long colour) {
  if (colour > 0) paintWidgetBackground(w.ThisTextCtrl->editor(), colour);
}

// The HTML editor's form of the formatted viewer: "E&xit", "&Back colour",
// "&Find", "&Save" and "&Cumulative clipboard" (Ctrl+Y); Ctrl+S and
// Ctrl+F12 save under the name.
void buildViewerForm(frm_RTF_HTM &w) {
  w.saveAsTitle = QStringLiteral("Save view file to disk");
  w.saveAsFilter = QStringLiteral("All files (*.*)|*.*");
  w.fileCaption = true;
  w.blanksLeaveUnaltered = true;
  w.inchMargins = true;
  // Its commands are its menus and keys: the window's own tool buttons
  // would run nothing here.
  w.keepCommandButtons({});
  auto *bar = new QMenuBar(&w);
  w.menuBar = bar;
  static_cast<QVBoxLayout *>(w.layout())->setMenuBar(bar);
  const auto top = [&w, bar](const char *name, const QString &caption, auto &&run) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    QObject::connect(a, &QAction::triggered, &w, run);
    return a;
  };
  const auto keys = [&w](const QList<QKeySequence> &sequences, auto &&run) {
    auto *a = new QAction(&w);
    a->setShortcuts(sequences);
    a->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(a, &QAction::triggered, &w, run);
    w.addAction(a);
    return a;
  };
  auto findStart = std::make_shared<int>(0);
  auto findText = std::make_shared<QString>();
  w.mnuExit = top("mnuExit", QStringLiteral("E&xit"), [&w] { w.close(); });
  top("mnuBackColour", QStringLiteral("&Back colour"), [&w] {
    Host &h = Host::current();
    long colour = long(h.keptValue(QStringLiteral("PlainWindow.BackColour"), 0).toLongLong());
    if (colour <= 0) colour = 0xFFFFFF;
    // A cancelled dialog keeps the colour.
    if (ChooseColourSetting(&w, true, colour)) {
      h.keepValue(QStringLiteral("PlainWindow.BackColour"), qint64(colour));
      applyViewerColour(w, colour);
    }
    w.ThisTextCtrl->setFocus();
  });
  top("mnuFind", QStringLiteral("&Find"), [&w, findStart, findText] { findInViewer(w, *findStart, *findText); });
  w.mnuSaveAs = top("mnuSave", QStringLiteral("&Save"), [&w] { w.SaveAs(); });
  top("mnuCumulativeClipboard", QStringLiteral("&Cumulative clipboard"), [&w] { clipFromViewer(w); });
  keys({QKeySequence(QStringLiteral("Ctrl+F"))}, [&w, findStart, findText] { findInViewer(w, *findStart, *findText); });
  keys({QKeySequence(QStringLiteral("Ctrl+Y"))}, [&w] { clipFromViewer(w); });
  w.mnuSave = keys({QKeySequence(QStringLiteral("Ctrl+S")), QKeySequence(QStringLiteral("Ctrl+F12"))}, [&w] { w.Save(); });
  applyViewerColour(w, long(Host::current().keptValue(QStringLiteral("PlainWindow.BackColour"), 0).toLongLong()));
}

// The program's form of the formatted viewer on the host's "TextWindowFile"
// in its "TextWindowMode"; the caller has asked about a very large file.
void showFormattedViewerWindow(Pagewright *g) {
  Host &h = Host::current();
  registerTextWindowForm(QLatin1String(kViewerForm), buildViewerForm);
  // A caller that names a form of its own keeps it.
  const QVariant form = h.value(QStringLiteral("TextWindowForm"));
  if (form.toString().isEmpty()) h.setValue(QStringLiteral("TextWindowForm"), QLatin1String(kViewerForm));
  Pagewright *const before = viewerProgram();
  viewerProgram() = g;
  frm_RTF_HTM::showModal(ActiveModalOr(h.mainWindow()));
  viewerProgram() = before;
  h.setValue(QStringLiteral("TextWindowMode"), 0);
  h.setValue(QStringLiteral("TextWindowForm"), form);
}

void showFormattedViewer(const QString &path, Pagewright *g) {
  // A very large file is read whole only when the user says so.
  if (!ConfirmLargeFileView(path)) return;
  Host::current().setValue(QStringLiteral("TextWindowFile"), path);
  Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
  showFormattedViewerWindow(g);
}

// The plain viewer on a file (the caller has asked about a very large one)
// or on a new text.
void showPlainViewerWindow(const QString &path, bool newText, Pagewright *g) {
  PlainViewerForm form;
  form.newText = newText;
  // "&Clip" collects into the program's cumulative clipboard, the one the
  // documents' command shows.
  if (g)
    form.clip = [g](const QByteArray &selectionRtf, const std::function<void(const QString &plain)> &insert) {
      g->ClipToCumulativeClipboard(
          selectionRtf,
          [&insert](const QByteArray &rtf) {
            TextControl rich;
            rich.setRtfSelText(rtf);
            insert(rich.text());
          },
          ActiveModalOr(&g->main()));
    };
  frm_RTF_ASC window(path, ActiveModalOr(Host::current().mainWindow()), form);
  frm_RTF_ASC::run(window);
}

}  // namespace

QString existingProgram(const QString &path) {
  // A bare name along PATH, never in the current folder, as every start
  // of the suite finds it.
  if (const QString found = userProgramPath(path); !found.isEmpty()) return found;
  // Found only in its drive-folder form, it is started there.
  const QString mapped = MapDriveFolderPath(path);
  return QDir::isAbsolutePath(mapped) && QFileInfo(mapped).isFile() ? mapped : QString();
}

void ShowPlainViewer(const QString &path, bool newText, Pagewright *g) {
  if (!newText && !ConfirmLargeFileView(path)) return;
  showPlainViewerWindow(path, newText, g);
}

void ViewTextWindowFile(Pagewright &g) {
  Host &h = Host::current();
  const QString path = h.value(QStringLiteral("TextWindowFile")).toString();
  // A page, like every text but rich text and documents, is shown as it
  // stands on disk: the formatted viewer would save it back rewritten.
  if (h.value(QStringLiteral("TextWindowMode"), 0).toInt() != 0 ||
      endsWithAny(QFileInfo(path).fileName().toUpper(), {".RTF", ".DOC", ".DOCX"}))
    showFormattedViewerWindow(&g);
  else
    showPlainViewerWindow(path, false, &g);
}

void ViewFileByType(Pagewright &g, const QString &path, int mode) {
  if (path.isEmpty()) {
    ShowPlainViewer(QString(), true, &g);
    return;
  }
  // The whole path: "Your program" hands this file on later, from whatever
  // folder is current then, and a bare name beginning "-" reads as a switch.
  g.SelectedFileName = QFileInfo(path).absoluteFilePath();
  const QString upper = QFileInfo(path).fileName().toUpper();
  const QString listerExtension = g.settings.text(line::ListerProgramExtension).trimmed().toUpper();
  if (upper.endsWith(QLatin1String(".PDF"))) {
    startSetProgram(g.settings.text(line::PdfViewerPath), path);
  } else if (!listerExtension.isEmpty() && upper.right(4) == QLatin1Char('.') + listerExtension) {
    startSetProgram(g.settings.text(line::ListerProgramPath), path);
  } else if (endsWithAny(upper, {".JPG", ".BMP", ".JPEG", ".PNG", ".GIF", ".TIF", ".WMF", ".ICO"})) {
    frmViewImage::showModal(path, ActiveModalOr(Host::current().mainWindow()));
  } else if (upper.endsWith(QLatin1String(".DBF"))) {
    // Another suite's database program: not part of this one.
    Host::current().showOptionUnavailable();
  } else if (endsWithAny(upper, {".DOC", ".DOCX"}) &&
             msgBox(QStringLiteral("File has the extension .DOC(X).\r\n\r\nDo you wish to load it with Microsoft Word ?"
                                   "\r\n\r\n(otherwise the internal file viewer will be used)\r\n"),
                    mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes) {
    const OfficeProgram word = LocateOfficeProgram(QStringLiteral("WINWORD.EXE"));
    if (!word.found)
      ShowCannotLocate(word.program.isEmpty() ? QStringLiteral("WINWORD.EXE") : word.program);
    else
      startProgramOrTell(ProgramStart{word.program, word.arguments + QStringList{QDir::toNativeSeparators(path)}, QString()});
  } else if (endsWithAny(upper, {".RTF", ".DOC", ".DOCX"})) {
    showFormattedViewer(path, &g);
  } else if (mode == 0 && endsWithAny(upper, {".HTM", ".HTML", ".XHTML", ".ASP", ".PSP", ".CGI"})) {
    const int answer = msgBox(QStringLiteral("Load this file with internet browser ?\r\n\r\n\"No\" = View as plain text"),
                              mb::YesNoCancel | mb::Question);
    if (answer == mb::Yes)
      openInBrowser(g, path);
    else if (answer == mb::No)
      ShowPlainViewer(path, false, &g);
  } else {
    ShowPlainViewer(path, false, &g);
  }
}

void BufferFileNames(frmMyGetFile &dialog) {
  const int answer = msgBox(QStringLiteral("Copy full information for each file ?\r\n"), mb::YesNoCancel | mb::Exclamation);
  if (answer == mb::Cancel) return;
  QList<int> rows;
  for (const QModelIndex &i : dialog.ListView1->selectionModel()->selectedRows()) rows.append(i.row());
  std::sort(rows.begin(), rows.end());
  QString text;
  for (int r : rows) {
    const QString name = dialog.listModel->row(r).name;
    if (answer == mb::Yes) {
      for (int column : {ColName, ColSize, ColType, ColModified})
        text += (column == ColName ? name : dialog.listModel->index(r, column).data().toString()) + QLatin1Char('\t');
      text += QStringLiteral("\r\n");
    } else {
      text += name + QStringLiteral("\r\n");
    }
  }
  QApplication::beep();
  if (text.isEmpty()) {
    msgBox(QStringLiteral("No files selected !\r\n"), mb::OkOnly | mb::Exclamation);
    return;
  }
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  Pagewright::TellPasteFromClipboard();
}

void BufferShortForm(frmMyGetFile &dialog) {
  QList<int> rows;
  for (const QModelIndex &i : dialog.ListView1->selectionModel()->selectedRows()) rows.append(i.row());
  std::sort(rows.begin(), rows.end());
  QString text;
  int count = 0;
  for (int r : rows) {
    const QString name = dialog.listModel->row(r).name;
    if (name.trimmed().isEmpty()) continue;
    text += name + QStringLiteral("\r\n");
    ++count;
  }
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  msgBox(QStringLiteral("Names of ") + QString::number(count) + QStringLiteral(" files put in clipboard\t"),
         mb::OkOnly | mb::Information);
}

void ChoosePdfViewer(Pagewright &g) {
  const QString kept = QDir::currentPath();
  const std::optional<QString> chosen = pickTextWindowFile(
      {false, QStringLiteral("Programs (*.exe)|*.exe|All files (*.*)|*.*"), QStringLiteral("Get viewer for PDF files"),
       g.settings.text(line::PdfViewerPath), QString(), true});
  if (chosen && !chosen->isEmpty()) {
    const QString path = QDir::toNativeSeparators(QFileInfo(*chosen).absoluteFilePath());
    g.settings.setValue(line::PdfViewerPath, path);
    msgBox(QStringLiteral("PDF viewer set to this program: \r\n\r\n") + path + QStringLiteral("\t\r\n"),
           mb::OkOnly | mb::Information);
  }
  if (QFileInfo(kept).isDir()) QDir::setCurrent(kept);
}

void AskOpenInBrowser(Pagewright &g, frmMyGetFile &dialog) {
  const QString name = dialog.txtFileName->text();
  const int answer =
      msgBox(QStringLiteral("Load your browser with this file?\r\n\r\n") + name, mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return;
  QString argument;
  if (answer == mb::Yes) {
    QString folder = dialog.txtFullPath->text();
    if (!folder.endsWith(QLatin1Char('\\')) && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    argument = QDir::toNativeSeparators(folder + name);
  }
  g.RunBrowser(argument);
}

}  // namespace vh::pagewright

#include "file_manager/editors/internal_editor.h"

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/wildcard.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/editors/conversion_window.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {
namespace {

const QString kEditorTextFiles = QStringLiteral("*.rtf;*.doc;*.docx;*.txt;*.asc;*.lst");

// The stepping of one editor window: the folder's files and the label
// that says where the edited file stands among them.
class EditorStepper : public QObject {
 public:
  EditorStepper(frm_RTF_HTM &w, frmFileManager &main) : QObject(&w), w_(w), main_(main) {
    label = new QLabel(w.picToolbar);
    label->setObjectName(QStringLiteral("lblWhichFile"));
  }
  void refresh() {
    QString folder = QFileInfo(w_.FilePath).isAbsolute() ? QFileInfo(w_.FilePath).absolutePath() : main_.dirList;
    if (folder.isEmpty()) folder = QDir::currentPath();
    files_ = steppingFiles(folder, main_.txtSearchSpec ? main_.txtSearchSpec->currentText() : QString());
    label->setText(filePositionText(files_, w_.FilePath));
  }
  void step(int which) {
    if (!w_.CheckFileForChanges()) return;
    refresh();
    const QString next = steppedFile(files_, w_.FilePath, which);
    if (next.isEmpty()) return;
    // The full path, so the step never depends on the current folder.
    w_.LoadFileIntoWindow(next);
    refresh();
  }
  QLabel *label = nullptr;

 private:
  frm_RTF_HTM &w_;
  frmFileManager &main_;
  QStringList files_;
};

void buildShelverEditor(frm_RTF_HTM &w, frmFileManager &main) {
  w.setObjectName(QStringLiteral("frm_RTF_HTM"));
  auto *bar = new QMenuBar(&w);
  w.menuBar = bar;
  static_cast<QVBoxLayout *>(w.layout())->setMenuBar(bar);
  auto *stepper = new EditorStepper(w, main);
  auto item = [&w](QMenu *menu, const QString &caption, const QString &key, auto &&run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(caption);
    if (!key.isEmpty()) {
      a->setShortcut(QKeySequence(key));
      a->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(a, &QAction::triggered, &w, run);
    return a;
  };
  // The commands whose windows are not built yet say so.
  auto notYet = [&item](QMenu *menu, const QString &caption, const QString &key = QString()) {
    return item(menu, caption, key, [] { TellOptionNotAvailable(); });
  };
  TextControl *t = w.ThisTextCtrl;
  auto focus = [t] { t->editor()->setFocus(); };
  auto tool = [&w](const char *name) { return [&w, name] { runTextWindowTool(QString::fromLatin1(name), w); }; };

  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  w.mnuNew = item(file, QStringLiteral("Ne&w"), QStringLiteral("Ctrl+N"), [&w, stepper] {
    w.NewText();
    stepper->refresh();
  });
  w.mnuOpen = item(file, QStringLiteral("&Open file on disk"), QStringLiteral("Ctrl+O"), [&w, stepper] {
    w.OpenTextFile();
    stepper->refresh();
  });
  w.mnuSave = item(file, QStringLiteral("Sa&ve    ( Ctrl-F12 )"), QStringLiteral("Ctrl+S"), [&w, stepper] {
    w.Save();
    stepper->refresh();
  });
  w.mnuSaveAs = item(file, QStringLiteral("Save &as    ( Ctrl-Shift-S; F10 )"), QString(), [&w, stepper] {
    w.SaveAs();
    stepper->refresh();
  });
  notYet(file, QStringLiteral("Save text to draft    ( Ctrl-Shift-D )"));
  notYet(file, QStringLiteral("&Recent files"), QStringLiteral("F5"));
  QAction *next = item(file, QStringLiteral("&Next file"), QStringLiteral("F4"), [stepper] { stepper->step(1); });
  next->setShortcuts({QKeySequence(QStringLiteral("F4")), QKeySequence(QStringLiteral("Ctrl+PgDown"))});
  QAction *previous =
      item(file, QStringLiteral("&Previous file"), QStringLiteral("Shift+F4"), [stepper] { stepper->step(-1); });
  previous->setShortcuts({QKeySequence(QStringLiteral("Shift+F4")), QKeySequence(QStringLiteral("Ctrl+PgUp"))});
  w.mnuInfo = item(file, QStringLiteral("File &info"), QStringLiteral("Ctrl+F9"), [&w] { w.InfoOnFile(); });
  notYet(file, QStringLiteral("&Directory lister"), QStringLiteral("F2"));
  item(file, QStringLiteral("&Find text    ( Ctrl-Alt-F4 )"), QString(), [&main] { RunTextFinder(main.dirList); });
  item(file, QStringLiteral("Print"), QStringLiteral("Ctrl+P"), [&w] { w.printText(); });
  notYet(file, QStringLiteral("Page si&ze   ( Ctrl-5 )"));
  notYet(file, QStringLiteral("Se&ttings"), QStringLiteral("F3"));
  w.mnuExit = item(file, QStringLiteral("E&xit    ( Alt-F4; Alt-X )"), QString(), [&w] { w.close(); });

  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("Un&do last steps"), QStringLiteral("Ctrl+Z"), [t, focus] {
    focus();
    t->editor()->undo();
  });
  item(edit, QStringLiteral("&Find"), QStringLiteral("Ctrl+F"), [&w] { w.FindAndReplace(); });
  notYet(edit, QStringLiteral("Custo&m find    ( Ctrl-Shift-F )"));
  item(edit, QStringLiteral("&Replace"), QStringLiteral("Ctrl+R"), [&w] { w.FindAndReplace(); });
  item(edit, QStringLiteral("Select &all"), QStringLiteral("Ctrl+A"), [t] {
    t->setSelStart(0);
    t->setSelLength(-1);
  });
  item(edit, QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), [t, focus] {
    focus();
    t->editor()->copy();
  });
  item(edit, QStringLiteral("C&ut"), QStringLiteral("Ctrl+X"), [&w, t, focus] {
    focus();
    t->editor()->cut();
    w.TextAltered = true;
  });
  item(edit, QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), [&w, t, focus] {
    focus();
    t->editor()->paste();
    w.TextAltered = true;
  });
  item(edit, QStringLiteral("A&ll fonts    ( Ctrl-0 )"), QString(), [&w] { w.FontDialog(); });
  item(edit, QStringLiteral("Cer&tain fonts    ( Ctrl-1 )"), QString(), tool("QuickFont"));
  item(edit, QStringLiteral("Paragrap&h    ( Ctrl-4 )"), QString(), [&w] { w.ParagraphFormatting(); });
  notYet(edit, QStringLiteral("Spaci&ng    ( Ctrl-Shift-4 )"));
  item(edit, QStringLiteral("Ali&gn    ( Ctrl-2 )"), QString(), [&w] { w.AlignAndIndent(); });
  notYet(edit, QStringLiteral("&Indent    ( Ctrl-Shift-2 )"));
  item(edit, QStringLiteral("&Set tabs"), QStringLiteral("Ctrl+T"), [&w] { w.TabsDialog(); });
  notYet(edit, QStringLiteral("&Quick strip line ends    ( Ctrl-Alt-U )"));
  notYet(edit, QStringLiteral("Track / Revi&ew changes    ( Ctrl-Shift-E )"));

  QMenu *insert = bar->addMenu(QStringLiteral("&Insert"));
  item(insert, QStringLiteral("&Bullets and numbering"), QStringLiteral("Ctrl+F5"), [&w] { w.BulletsAndNumbering(); });
  notYet(insert, QStringLiteral("&Make table    ( Ctrl-Shift-3 )"));
  item(insert, QStringLiteral("&Format table    ( Ctrl-8 )"), QString(), [&w] { w.TableFormat(); });
  notYet(insert, QStringLiteral("Insert &image    ( Ctrl-Alt-I )"));
  notYet(insert, QStringLiteral("Insert foot&note    ( Ctrl-Alt-F )"));
  notYet(insert, QStringLiteral("Insert c&omment    ( Ctrl-Alt-C )"));
  item(insert, QStringLiteral("Insert &date"), QStringLiteral("Ctrl+D"), [&w] { w.InsertDate(); });
  notYet(insert, QStringLiteral("&Style elements    ( Ctrl-3 )"));
  notYet(insert, QStringLiteral("C&haracter from table"), QStringLiteral("Shift+F6"));
  notYet(insert, QStringLiteral("&Unicode table"), QStringLiteral("Ctrl+U"));
  notYet(insert, QStringLiteral("Strings for key &combinations"));
  item(insert, QStringLiteral("Insert te&xt box    ( Ctrl-Shift-B )"), QString(), [&w] { w.insertTextBox(); });
  item(insert, QStringLiteral("&Word list"), QStringLiteral("Ctrl+K"), [&w] { w.WordListCommand(); });
  notYet(insert, QStringLiteral("Sma&ll strings    ( Ctrl-9 )"));
  item(insert, QStringLiteral("&Topical notes    ( Ctrl-Backspace )"), QString(), [focus] {
    Host::current().showTopicalNotes();
    focus();
  });

  QMenu *structure = bar->addMenu(QStringLiteral("&Structure"));
  notYet(structure, QStringLiteral("&Enter ToC marker    ( Ctrl-6 )"));
  item(structure, QStringLiteral("&Structure"), QStringLiteral("Ctrl+F7"), [&w] { w.DoGenerateStructureHere(); });
  item(structure, QStringLiteral("&Page settings    ( Ctrl-7 )"), QString(), [&w] { w.PageSetup(); });
  item(structure, QStringLiteral("C&umulative clipboard"), QStringLiteral("Ctrl+Y"), [&w] { w.CumulativeClipboard(); });
  item(structure, QStringLiteral("&View Windows clipboard    ( Ctrl-Alt-V )"), QString(), [focus] {
    Host::current().showClipboardViewer();
    focus();
  });
  notYet(structure, QStringLiteral("&Text colours    ( Ctrl-Shift-1 )"));
  notYet(structure, QStringLiteral("Set button co&lour"));
  notYet(structure, QStringLiteral("Bac&kground colour"));
  item(structure, QStringLiteral("Ente&r field    ( Alt-Shift-F1 )"), QString(), [&w] { w.InsertField(); });
  item(structure, QStringLiteral("View/&edit field    ( Alt-Shift-F2 )"), QString(), [&w] { w.EditThisField(); });
  item(structure, QStringLiteral("List &all fields    ( Ctrl-Insert )"), QString(), [&w] { w.ListAllFields(); });
  notYet(structure, QStringLiteral("Count &words in text    ( Ctrl-Shift-W )"));

  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  item(view, QStringLiteral("Zoom &in    ( Ctrl+NumPlus )"), QString(), [&w] { w.DoThisZoomIn(); });
  item(view, QStringLiteral("Zoom &out    ( Ctrl+NumMinus )"), QString(), [&w] { w.DoThisZoomOut(); });
  notYet(view, QStringLiteral("Text &buffers"), QStringLiteral("Alt+Backspace"));
  item(view, QStringLiteral("&Centre on screen"), QStringLiteral("Ctrl+Shift+F2"), [&w] { w.CentreOnScreen(); });
  item(view, QStringLiteral("&Formatting"), QStringLiteral("Ctrl+F3"), [t] { t->setControlChars(!t->controlChars()); });
  item(view, QStringLiteral("View &mode    ( Alt-F3 )"), QString(), [&w] { w.ToggleViewMode(); });
  notYet(view, QStringLiteral("Left &offset"), QStringLiteral("Ctrl+Shift+F5"));
  notYet(view, QStringLiteral("Move to &left    ( Ctrl-Alt-L )"));
  notYet(view, QStringLiteral("Move to &right    ( Ctrl-Alt-R )"));

  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  for (const char *caption : {"Export text to &Word    ( Ctrl-Alt-W )", "Spell chec&ker", "Load &scratchpad",
                              "Load &your program", "&Small Explorer", "Windows E&xplorer", "&Calculator    ( Ctrl-Shift-5 )",
                              "Ca&lendar    ( Alt-F9 )", "&Quotation marks    ( Ctrl-Shift-Q )",
                              "Insert \"Point of Exit\" &marker", "Find \"&Point of Exit\" marker",
                              "Load URL in text selection    ( Alt-U )"})
    notYet(misc, QString::fromUtf8(caption));
  QAction *help = bar->addAction(QStringLiteral("&Help"));
  QObject::connect(help, &QAction::triggered, &w, [] { TellOptionNotAvailable(); });

  // The tool strip, in the order of the file manager's editor.
  QList<QPushButton *> buttons;
  auto button = [&w, &buttons](const char *name, const QString &face, auto &&run) {
    auto *b = new QPushButton(face, w.picToolbar);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(face);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QPushButton::clicked, &w, run);
    buttons << b;
    return b;
  };
  auto notYetButton = [](/*no window yet*/) { TellOptionNotAvailable(); };
  button("cmdExitProg", QStringLiteral("Exit"), [&w] { w.close(); });
  button("cmdCentreOnScreen", QStringLiteral("[ ]"), [&w] { w.CentreOnScreen(); });
  button("cmdFileNewButton", QStringLiteral("New"), [w = &w, stepper] {
    w->NewText();
    stepper->refresh();
  });
  button("cmdFileFromList", QStringLiteral("Open"), [w = &w, stepper] {
    w->OpenTextFile();
    stepper->refresh();
  });
  button("cmdFileSaveButton", QStringLiteral("Save"), [w = &w, stepper] {
    w->Save();
    stepper->refresh();
  });
  button("cmdSaveAs", QStringLiteral("Save as"), [w = &w, stepper] {
    w->SaveAs();
    stepper->refresh();
  });
  button("cmdFileInfo", QStringLiteral("Info"), [&w] { w.InfoOnFile(); });
  button("cmdTextBuffers", QStringLiteral("Buffers"), notYetButton);
  button("cmdFind", QStringLiteral("Find"), [&w] { w.FindAndReplace(); });
  button("cmdTree", QStringLiteral("Structure"), [&w] { w.DoGenerateStructureHere(); });
  button("cmdListFields", QStringLiteral("Fields"), [&w] { w.ListAllFields(); });
  button("cmdViewMode", QStringLiteral("View mode"), [&w] { w.ToggleViewMode(); });
  button("cmdPrint", QStringLiteral("Print"), [&w] { w.printText(); });
  button("cmdExplorer", QStringLiteral("Explorer"), notYetButton);
  button("cmdScanner", QStringLiteral("Small Explorer"), notYetButton);
  button("cmdTrackChanges", QStringLiteral("Track changes"), notYetButton);
  button("cmdFirstFile", QStringLiteral("|<"), [stepper] { stepper->step(-2); });
  button("cmdPreviousFile", QStringLiteral("<"), [stepper] { stepper->step(-1); });
  button("cmdNextFile", QStringLiteral(">"), [stepper] { stepper->step(1); });
  button("cmdLastFile", QStringLiteral(">|"), [stepper] { stepper->step(2); });
  w.keepCommandButtons(buttons);
  w.picToolbar->layout()->addWidget(stepper->label);
  // First and last file by key, as the buttons.
  auto *first = new QAction(&w), *last = new QAction(&w);
  first->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+PgUp")));
  last->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+PgDown")));
  for (QAction *a : {first, last}) {
    a->setShortcutContext(Qt::WindowShortcut);
    w.addAction(a);
  }
  QObject::connect(first, &QAction::triggered, &w, [stepper] { stepper->step(-2); });
  QObject::connect(last, &QAction::triggered, &w, [stepper] { stepper->step(2); });
  // The file's place shows once the window has loaded it.
  QMetaObject::invokeMethod(
      stepper,
      [stepper, w = &w] {
        // The file manager's editor names a new text by its name alone.
        if (w->FilePath == QLatin1String("Untitled.rtf")) w->setWindowTitle(w->FilePath);
        stepper->refresh();
      },
      Qt::QueuedConnection);
}

}  // namespace

QStringList steppingFiles(const QString &folder, const QString &mainPattern) {
  const QString pattern =
      mainPattern.trimmed().isEmpty() || mainPattern.trimmed() == QLatin1String("*.*") ? kEditorTextFiles : mainPattern;
  QStringList names;
  const QDir dir(folder);
  for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (matchesPatternList(name, pattern)) names << name;
  QCollator order;
  order.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(names.begin(), names.end(), [&order](const QString &a, const QString &b) { return order.compare(a, b) < 0; });
  QStringList paths;
  paths.reserve(names.size());
  for (const QString &name : names) paths << dir.absoluteFilePath(name);
  return paths;
}

QString steppedFile(const QStringList &files, const QString &current, int which) {
  if (files.isEmpty()) return QString();
  if (which == -2) return files.first();
  if (which == 2) return files.last();
  const qsizetype i = files.indexOf(QFileInfo(current).absoluteFilePath());
  if (i < 0) return QString();
  const qsizetype j = which > 0 ? i + 1 : i - 1;
  return j >= 0 && j < files.size() ? files.at(j) : QString();
}

QString filePositionText(const QStringList &files, const QString &current) {
  const qsizetype i = QFileInfo(current).isAbsolute() ? files.indexOf(QFileInfo(current).absoluteFilePath()) : -1;
  const qsizetype n = i < 0 ? files.size() + 1 : i + 1;
  return QStringLiteral("  File ") + QString::number(n) + QStringLiteral(" of ") + QString::number(files.size());
}

void installEditorCommands(frmFileManager &main) {
  setProgramTextWindowForm([&main](frm_RTF_HTM &w) { buildShelverEditor(w, main); });
  main.commands.provide(QStringLiteral("Con&vert file type    ( Ctrl-Shift-V )"), [&main] {
    if (main.warnTreeOnly()) return;
    QStringList files;
    for (const QString &name : main.selectedNames())
      if (!name.trimmed().isEmpty()) files << QDir(main.dirList).absoluteFilePath(name);
    if (files.isEmpty()) {
      msgBox(QStringLiteral("You must select at least one file for conversion"), mb::OkOnly | mb::Exclamation);
      return;
    }
    frmConvert::showModal(main.settings, files, &main);
    main.RereadDir();
  });
}

}  // namespace vh::shelver

// The word processor's form of the suite's help window: the help text of
// settings line 930 beside its tree of topics, opened at the topic the
// caller asked for (a command code, found whole), with the program's own
// menu items and "&Save file", which writes the text whole or not at all.

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QTreeWidget>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/help_topics.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/main_window/choosers.h"
#include "word_processor/main_window/help_window.h"
#include "word_processor/main_window/main_commands.h"

namespace vh::scribe {

namespace {
const QString kHelpPattern = QStringLiteral("*.rtf;*.doc;*.docx");
// Height, width, top and left in twips.
inline constexpr int kHelpHeightLine = 931, kHelpWidthLine = 932, kHelpTopLine = 933, kHelpLeftLine = 934;
}  // namespace

bool SaveHelpText(QTextDocument &document, const QString &path, QString *error) {
  // In the format its name says: a .docx name gets a Word file (or the
  // reason why none could be written), never rich text under that name.
  int format = TextFormatFromExtension(path);
  if (format != textformat::Doc && format != textformat::Docx) format = textformat::Rtf;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const IoResult written = saveTextDocument(path, format, document, PageAttributes{}, TextEncoding{});
  QApplication::restoreOverrideCursor();
  if (!written.ok && error) *error = written.error;
  return written.ok;
}

void SaveHelpAs(frmTreeHelp &w) {
  const QString remembered = QDir::currentPath();
  const QString name = PickFileFromTree(&w, QStringLiteral("Save text to disk"), kHelpPattern,
                                        G().settings.text(line::HelpTextFile), true);
  QDir::setCurrent(remembered);
  if (name.isEmpty()) return;  // the old help file path stays
  // The text here cannot be edited, so the file it came from already holds
  // it; written back it could only lose what this window does not show.
  if (WritesOverLoadedFile(name, w.helpFile)) return;
  QString error;
  if (!SaveHelpText(*w.rtfHelp->document(), name, &error)) {
    // A failed save is said; the text stays altered and the path unchanged.
    ReportFileError(name, false, error, true);
    return;
  }
  G().settings.set(line::HelpTextFile, name);
  w.helpFile = name;
  w.rtfHelp->document()->setModified(false);
  w.setWindowTitle(name);
  PauseSeconds(0.25);
}

void PrepareScribeHelp(frmTreeHelp &w) {
  auto *bar = new QMenuBar(&w);
  bar->setObjectName(QStringLiteral("mnuScribeHelp"));
  if (auto *box = qobject_cast<QBoxLayout *>(w.QWidget::layout())) box->setMenuBar(bar);
  QMenu *menu = bar->addMenu(QStringLiteral("&Help"));
  auto item = [&w, menu](const char *name, const QString &caption, const QString &key, std::function<void()> run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    a->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(a, &QAction::triggered, &w, [run = std::move(run)] { run(); });
  };
  QPointer<frmTreeHelp> self(&w);
  item("mnuMainCommands", QStringLiteral("Main &commands"), QStringLiteral("F4"), [self] {
    frmMainCommands::showModal(self);
    if (self) self->accept();
  });
  item("mnuMoreCommands", QStringLiteral("&More commands"), QStringLiteral("Ctrl+M"), [self] {
    frmMoreCommands::showModal(self);
    if (self) self->accept();
  });
  item("mnuBriefHelp", QStringLiteral("&Brief help"), QStringLiteral("Shift+F1"), [self] { ShowScribeBriefHelp(false, self); });
  item("mnuScanner", QStringLiteral("&Small Explorer"), QStringLiteral("F9"), [] { OpenSmallExplorer(FolderOfActiveText()); });
  item("mnuExplorer", QStringLiteral("&Windows Explorer"), QStringLiteral("Shift+F9"), [] { ExploreFolder(QDir::currentPath()); });
  item("mnuVersion", QStringLiteral("&Text Control version"), QString(), [] {
    msgBox(QStringLiteral("Text control: the rich text of Qt ") + QLatin1String(qVersion()) + QLatin1Char('.'),
           mb::OkOnly | mb::Information);
  });
  item("mnuFindHelp", QStringLiteral("&Help for find functions"), QStringLiteral("Ctrl+H"), [self] { ShowFindReplaceHelp(self); });
  item("mnuFormatTable", QStringLiteral("Format &table"), QStringLiteral("Ctrl+T"), [self] {
    if (!self) return;
    if (self->rtfHelp->textCursor().currentTable()) ShowOptionUnavailable();  // the help text is read-only here
    else WarnNotInTableCell();
    self->rtfHelp->setFocus();
  });
  item("mnuSaveFile", QStringLiteral("&Save file"), QStringLiteral("Ctrl+S"), [self] {
    if (self) SaveHelpAs(*self);
  });
  // The window's place of the settings, inside the work area.
  const ScribeSettings &s = G().settings;
  if (s.number(kHelpWidthLine) > 0 && s.number(kHelpHeightLine) > 0)
    w.setGeometry(twipsToPixels(int(s.number(kHelpLeftLine))), twipsToPixels(int(s.number(kHelpTopLine))),
                  twipsToPixels(int(s.number(kHelpWidthLine))), twipsToPixels(int(s.number(kHelpHeightLine))));
  else
    w.resize(900, 640);
  if (G().frame) FitFormIntoWorkArea(G().frame->frameWidget(), &w);
  ApplyWindowStyle(&w);
  QObject::connect(&w, &QDialog::finished, &w, [self] {
    if (!self) return;
    ScribeSettings &kept = G().settings;
    kept.set(kHelpHeightLine, pixelsToTwips(self->height()));
    kept.set(kHelpWidthLine, pixelsToTwips(self->width()));
    kept.set(kHelpTopLine, pixelsToTwips(self->y()));
    kept.set(kHelpLeftLine, pixelsToTwips(self->x()));
  });
  // The topic the caller asked for, found whole.
  const QString topic = HelpTopic();
  if (!topic.isEmpty()) {
    const int at = findHelpTopic(w.rtfHelp->document()->toPlainText(), topic);
    if (at < 0) {
      msgBox(QStringLiteral("No (further) find for :  \r\n\r\n\"") + topic + QLatin1Char('"'), mb::OkOnly | mb::Exclamation);
    } else {
      QTextCursor c(w.rtfHelp->document());
      c.setPosition(at);
      c.setPosition(at + int(topic.trimmed().size()), QTextCursor::KeepAnchor);
      w.rtfHelp->setTextCursor(c);
      w.rtfHelp->ensureCursorVisible();
    }
  }
  w.rtfHelp->setFocus();
}

void ShowScribeHelp(int mode) {
  Q_UNUSED(mode);  // shown modal in both modes: the window keeps no state beside the text
  const QString help = G().settings.text(line::HelpTextFile);
  QWidget *owner = QApplication::activeModalWidget();
  if (!owner && G().frame) owner = G().frame->frameWidget();
  frmTreeHelp::setPreparer([](frmTreeHelp &w) { PrepareScribeHelp(w); });
  frmTreeHelp::showModal(help, owner, HelpLayout::Tree);
  frmTreeHelp::setPreparer({});
  HelpTopic().clear();
  // A choice made in More commands opened from here is not run.
  SetDialogStatus(0);
  ChosenCommand().clear();
}

}  // namespace vh::scribe

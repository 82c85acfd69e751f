#include "corpus/frame/text_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include "common/core/file_helpers.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/host.h"
#include "common/datasets/dataset.h"
#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/text_format_helpers.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/main_window_layout.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/string_find_window.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
constexpr int kShowTextLeft = 302, kShowTextTop = 303, kShowTextWidth = 304, kShowTextHeight = 305;
constexpr long kViewerMarginGrey = 14342874;
constexpr int kViewerGap = 80;  // twips between the text and the window's edges

QPushButton *viewerButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setFocusPolicy(Qt::NoFocus);
  // The menu item of the same caption takes the underlined letter: two
  // holders of one key would each leave it to the other.
  b->setShortcut(QKeySequence());
  return b;
}
}  // namespace

qint64 nthOccurrence(const QString &text, const QString &what, int occurrence) {
  if (what.isEmpty() || occurrence < 1) return -1;
  qint64 at = -qint64(what.size());
  for (int i = 0; i < occurrence; ++i) {
    at = text.indexOf(what, at + what.size(), Qt::CaseSensitive);
    if (at < 0) return -1;
  }
  return at;
}

frmShowText::frmShowText(const ShowTextRequest &request, CorpusSettings &settings, TextViewerServices services,
                         QWidget *parent)
    : QDialog(parent), settings_(settings), services_(std::move(services)), request_(request) {
  setObjectName(QStringLiteral("frmShowText"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("OfficeMenu1"));
  struct Entry {
    const char *menu, *button;
    QString caption;
    void (frmShowText::*run)();
  };
  const Entry entries[] = {
      {"phMnuExit", "cmdExit", QStringLiteral("E&xit"), nullptr},
      {"phMnuSave", "cmdSave", QStringLiteral("&Save"), &frmShowText::saveAs},
      {"mnuFindString", "cmdFind", QStringLiteral("&Find [Ctrl-F]"), &frmShowText::findString},
      {"phMnuFonts", "cmdFonts", QStringLiteral("F&onts"), &frmShowText::chooseFont},
      {"mnuToClipboard", "cmdCumClip", QStringLiteral("&To storage area"), &frmShowText::toStorage},
      {"mnuToggleCodes", "cmdCodes", QStringLiteral("Toggles &codes [Ctrl-F6]"), &frmShowText::toggleCodes},
      {"mnuOriginalPosition", "cmdPosition", QStringLiteral("Origi&nal position [Ctrl-Shift-F2]"),
       &frmShowText::originalPosition},
  };
  QPushButton **buttons[] = {&cmdExit, &cmdSave, &cmdFind, &cmdFonts, &cmdCumClip, &cmdCodes, &cmdPosition};
  int i = 0;
  for (const Entry &e : entries) {
    QAction *a = menuBar->addAction(e.caption);
    a->setObjectName(QLatin1String(e.menu));
    QPushButton *b = viewerButton(this, e.button, e.caption);
    *buttons[i++] = b;
    const auto run = e.run;
    const auto act = [this, run] {
      if (run)
        (this->*run)();
      else
        close();
    };
    connect(a, &QAction::triggered, this, act);
    connect(b, &QPushButton::clicked, this, act);
  }
  // The menu font of the settings, as the main window's menus have it.
  menuBar->setFont(menuFontOf(settings_, menuBar->font()));

  lblLeftmargin = new QLabel(this);
  lblLeftmargin->setObjectName(QStringLiteral("lblLeftmargin"));
  lblLeftmargin->setAutoFillBackground(true);
  TermDocument = new TextControl(this);
  TermDocument->setObjectName(QStringLiteral("TermDocument"));
  TermDocument->editor()->installEventFilter(this);
  SharedWindowKeys::install(this);

  const TwipsRect saved{int(settings_.number(kShowTextLeft)), int(settings_.number(kShowTextTop)),
                        int(settings_.number(kShowTextWidth)), int(settings_.number(kShowTextHeight))};
  if (saved.width > 0 && saved.height > 0) {
    restoreWindowPlacement(this, saved, parent);
  } else {
    // Never placed: three quarters of the screen's work area, centred.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(area.width() * 3 / 4, area.height() * 3 / 4);
    move(area.center() - rect().center());
  }

  file_ = request_.file;
  // Whatever the viewer shows, the option is put back as it was when it
  // closes.
  codesAtOpening_ = services_.commentCodesOn && services_.commentCodesOn();
  if (request_.direct) {
    TermDocument->setText(request_.body);
  } else {
    // A name as a dataset lists it: relative to the corpus's home folder,
    // with the separators of the dataset file.
    if (!file_.isEmpty() && !QFileInfo::exists(file_)) file_ = resolveListedPath(request_.baseFolder, file_);
    if (!file_.isEmpty()) file_ = QDir::cleanPath(file_);
    if (file_.isEmpty() || !QFileInfo(file_).isFile()) {
      msgBox(QStringLiteral("This file name is invalid:") + kCrLf + kCrLf +
                 (request_.file.isEmpty() ? QStringLiteral("(empty file name)") : file_) + kCrLf + kCrLf +
                 QStringLiteral("If you started from search finds, click on a grid row") + kCrLf +
                 QStringLiteral("to view the file containing this find."),
             mb::Exclamation, QString(), parent);
    }
    TermDocument->setViewMode(TextControl::NormalView);
    loadText();
    TermDocument->setSelStart(0);
    setWindowTitle(file_);
  }
  layoutText();
  QApplication::restoreOverrideCursor();
}

void frmShowText::loadText() {
  // A handed text is read again from what was handed, so that showing the
  // passages again brings them back.
  loadLoss_.clear();
  if (request_.direct) {
    TermDocument->setText(request_.body);
  } else if (QFileInfo(file_).isFile()) {
    const int format = textControlFormatOfFile(file_);
    const bool loaded = TermDocument->load(file_, format);
    // The shown text takes the file's place only where it holds all of it
    // as the file does.
    loadLoss_ = loaded ? LoadedFileLoss(*TermDocument, file_, format, false, true)
                       : QStringLiteral("The file could not be read.");
  }
  TermDocument->setViewMode(TextControl::NormalView);
  layoutText();
  if (!services_.commentCodesOn || !services_.commentCodesOn()) return;
  const QString text = TermDocument->text();
  if (!services_.hasCommentCode || !services_.hasCommentCode(text)) {
    if (services_.noCommentCodes) services_.noCommentCodes();
    return;
  }
  // The passages are cut from the plain text: the file's formatting goes.
  TermDocument->setText(services_.withoutComments ? services_.withoutComments(text) : text);
  if (!request_.direct && loadLoss_.isEmpty())
    loadLoss_ = QStringLiteral("The text is shown without its comment passages and without its formatting.");
}

void frmShowText::toggleCodes() {
  if (services_.setCommentCodesOn && services_.commentCodesOn) services_.setCommentCodesOn(!services_.commentCodesOn());
  loadText();
  TermDocument->setSelStart(0);
}

void frmShowText::originalPosition() {
  const bool codes = services_.commentCodesOn && services_.commentCodesOn();
  qint64 at = -1;
  if (codes == codesAtOpening_ && request_.findPosition >= 0)
    at = request_.findPosition;
  else
    at = nthOccurrence(TermDocument->text(), request_.findString, request_.findOccurrence);
  // No such occurrence: the caret stays where it is.
  if (at < 0) return;
  TermDocument->setSelStart(int(at));
  TermDocument->setSelLength(request_.findLength);
  ScrollTextToPosition(*TermDocument, int(at));
  TermDocument->editor()->setFocus();
}

void frmShowText::toStorage() {
  Host &host = Host::current();
  if (TermDocument->selLength() == 0) {
    host.setValue(QStringLiteral("StorageAreaMode"), 9);
  } else {
    const QByteArray rtf = TermDocument->rtfSelText();
    host.setValue(QStringLiteral("StorageAreaMode"), rtf.isEmpty() ? 9 : 1);
    host.setValue(QStringLiteral("StorageAreaText"), QString::fromLatin1(rtf));
  }
  CorpusCommands::shared().run(QStringLiteral("StorageArea"));
}

void frmShowText::chooseFont() {
  FontDialog::run(*TermDocument, this);
  TermDocument->editor()->setFocus();
}

void frmShowText::findString() {
  frmQuickStringFind::showFor(*TermDocument, FindTargetKind::TextViewer, settings_, this);
}

void frmShowText::saveAs() {
  const QString before = QDir::currentPath();
  FileDialogAsk ask;
  ask.title = QStringLiteral("Save text to file");
  ask.saving = true;
  ask.proposedName = file_;
  const bool rtf = file_.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
  ask.filter = rtf ? QStringLiteral("RTF files (*.rtf)|*.rtf|All files (*.*)|*.*")
                   : QStringLiteral("Text files *.txt)|*.txt|All files (*.*)|*.*");
  ask.defaultSuffix = rtf ? QStringLiteral("rtf") : QStringLiteral("txt");
  const QStringList chosen = askStandardFileDialog(ask);
  if (!chosen.isEmpty()) {
    QString name = chosen.first();
    if (QFileInfo(name).suffix().isEmpty()) name += QLatin1Char('.') + ask.defaultSuffix;
    if (!loadLoss_.isEmpty() && WritesOverLoadedFile(name, file_)) {
      SayNotSavedOverLoadedFile(name, loadLoss_, this);
      // The dialog asked about the name as typed, not about the one with the
      // extension put on.
    } else if (mayReplaceRenamed(chosen.first(), name, this) && TermDocument->save(name, textControlFormatOfFile(name))) {
      // The new file holds the text as it is shown.
      loadLoss_.clear();
      file_ = name;
      setWindowTitle(name);
    }
  }
  QDir::setCurrent(before);
}

bool frmShowText::eventFilter(QObject *watched, QEvent *event) {
  if (watched == TermDocument->editor() && event->type() == QEvent::ShortcutOverride) {
    // The text's own keys come before any shortcut of the windows behind.
    auto *e = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const bool own = (mods == Qt::NoModifier && (e->key() == Qt::Key_F8 || e->key() == Qt::Key_F9)) ||
                     (mods == Qt::ControlModifier &&
                      (e->key() == Qt::Key_F || e->key() == Qt::Key_1 || e->key() == Qt::Key_F3)) ||
                     (mods == Qt::AltModifier && e->key() == Qt::Key_F3);
    if (own) {
      e->accept();
      return true;
    }
  }
  if (watched == TermDocument->editor() && event->type() == QEvent::KeyPress) {
    const auto *e = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_F) {
      findString();
      return true;
    }
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_1) {
      chooseFont();
      return true;
    }
    if (mods == Qt::NoModifier && e->key() == Qt::Key_F8) {
      toggleCodes();
      return true;
    }
    if (mods == Qt::NoModifier && e->key() == Qt::Key_F9) {
      originalPosition();
      return true;
    }
    if (mods == Qt::ControlModifier && e->key() == Qt::Key_F3) {
      TermDocument->setControlChars(!TermDocument->controlChars());
      return true;
    }
    if (mods == Qt::AltModifier && e->key() == Qt::Key_F3) {
      const bool toPage = TermDocument->viewMode() == TextControl::NormalView;
      TermDocument->setViewMode(toPage ? TextControl::PageView : TextControl::NormalView);
      layoutText();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmShowText::layoutText() {
  if (!TermDocument) return;
  const int gap = twipsToPixels(kViewerGap);
  int top = menuBar->sizeHint().height() + gap;
  int x = gap;
  for (QPushButton *b : {cmdExit, cmdSave, cmdFind, cmdFonts, cmdCumClip, cmdCodes, cmdPosition}) {
    const QSize s = b->sizeHint();
    b->setGeometry(x, top, s.width(), s.height());
    x += s.width() + gap / 2;
  }
  top += cmdExit->sizeHint().height() + gap;
  // The grey strip stands beside the text in the normal view, as in the
  // storage area; the page view starts at the window's left.
  const int strip = TermDocument->viewMode() == TextControl::NormalView ? twipsToPixels(240) : 0;
  const int left = gap + strip;
  lblLeftmargin->setGeometry(gap, top, strip, std::max(0, height() - top - gap));
  lblLeftmargin->setVisible(strip > 0);
  QPalette p = lblLeftmargin->palette();
  p.setColor(QPalette::Window, colourFromValue(kViewerMarginGrey));
  lblLeftmargin->setPalette(p);
  TermDocument->setGeometry(left, top, std::max(0, width() - left - gap), std::max(0, height() - top - gap));
}

void frmShowText::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layoutText();
}

void frmShowText::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  TermDocument->editor()->setFocus();
}

void frmShowText::done(int result) {
  if (services_.setCommentCodesOn) services_.setCommentCodesOn(codesAtOpening_);
  const TwipsRect place = placementOf(this);
  settings_.set(kShowTextLeft, place.left);
  settings_.set(kShowTextTop, place.top);
  settings_.set(kShowTextWidth, place.width);
  settings_.set(kShowTextHeight, place.height);
  QDialog::done(result);
}

void frmShowText::showText(const ShowTextRequest &request, CorpusSettings &settings, TextViewerServices services,
                           QWidget *parent) {
  frmShowText window(request, settings, std::move(services), parent);
  runModal(window);
}

}  // namespace vh::corpus

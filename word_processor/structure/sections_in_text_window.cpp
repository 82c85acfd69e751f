#include "word_processor/structure/sections_in_text_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/structure/list_window_keys.h"
#include "word_processor/structure/sections_in_text.h"

namespace vh::scribe {

namespace {
QPointer<frmSections> &theWindow() {
  static QPointer<frmSections> w;
  return w;
}
constexpr int kPreviewLength = 64;
}  // namespace

frmSections *frmSections::instance() { return theWindow(); }

frmSections *frmSections::showWindow(QWidget *parent) {
  if (theWindow()) {
    theWindow()->close();
    delete theWindow().data();
  }
  theWindow() = new frmSections(parent ? parent : Host::current().mainWindow());
  QPointer<frmSections> w = theWindow();
  w->show();
  QCoreApplication::processEvents();
  if (!w) return nullptr;
  w->raise();
  w->activateWindow();
  return w;
}

frmSections::frmSections(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSections"));
  setWindowTitle(QStringLiteral("Sections in text"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto *outer = new QVBoxLayout(this);
  // The menu holds the commands of the buttons below the list.
  auto *bar = objectNamed(new QMenuBar(this), "menu");
  outer->setMenuBar(bar);
  auto item = [this, bar](const char *name, const QString &caption, void (frmSections::*slot)()) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, slot);
  };
  item("mnuGotoSection", QStringLiteral("&Goto"), &frmSections::mnuGotoSection_Click);
  item("mnuView", QStringLiteral("&View"), &frmSections::mnuView_Click);
  item("mnuClip", QStringLiteral("&Clip"), &frmSections::mnuClip_Click);
  item("mnuFonts", QStringLiteral("&Font"), &frmSections::mnuFonts_Click);
  {
    QAction *exit = bar->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
  }
  ApplyMenuFont(bar);
  auto *top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("No. of sections"), this));
  lblSections = objectNamed(new QLabel(QStringLiteral("0"), this), "lblSections");
  top->addWidget(lblSections);
  top->addStretch(1);
  outer->addLayout(top);
  fraSections = objectNamed(new QGroupBox(QStringLiteral(" Section  |  Size -> Text"), this), "fraSections");
  auto *frame = new QVBoxLayout(fraSections);
  lstSections = objectNamed(new QListWidget(fraSections), "lstSections");
  frame->addWidget(lstSections);
  outer->addWidget(fraSections, 1);
  auto *buttons = new QHBoxLayout;
  auto button = [this, buttons](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  // The menu's Alt keys are the window's: buttons with the same keys would
  // make them run nothing.
  cmdGoto = button("cmdGoto", QStringLiteral("Goto"));
  cmdView = button("cmdView", QStringLiteral("View"));
  cmdClip = button("cmdClip", QStringLiteral("Clip"));
  cmdFont = button("cmdFont", QStringLiteral("Font"));
  buttons->addStretch(1);
  cmdExit = button("cmdExit", QStringLiteral("Exit"));
  outer->addLayout(buttons);
  connect(cmdGoto, &QPushButton::clicked, this, &frmSections::mnuGotoSection_Click);
  connect(cmdView, &QPushButton::clicked, this, &frmSections::mnuView_Click);
  connect(cmdClip, &QPushButton::clicked, this, &frmSections::mnuClip_Click);
  connect(cmdFont, &QPushButton::clicked, this, &frmSections::mnuFonts_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(lstSections, &QListWidget::itemDoubleClicked, this, [this] { mnuGotoSection_Click(); });
  lstSections->installEventFilter(this);
  keepWidgetKeysFirst(this, [this](QObject *watched, QKeyCombination key) {
    static const QList<QKeyCombination> keys = {
        Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::CTRL | Qt::Key_L, Qt::CTRL | Qt::ALT | Qt::Key_L,
        Qt::CTRL | Qt::SHIFT | Qt::Key_L, Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::ALT | Qt::Key_R,
        Qt::CTRL | Qt::SHIFT | Qt::Key_R, Qt::CTRL | Qt::SHIFT | Qt::Key_F2};
    return watched == lstSections && keys.contains(key);
  });

  const ScribeSettings &s = G().settings;
  QFont f = lstSections->font();
  if (!s.text(sectionsline::FontName).isEmpty()) f.setFamily(s.text(sectionsline::FontName));
  if (s.number(sectionsline::FontSize) > 0) f.setPointSizeF(double(s.number(sectionsline::FontSize)));
  lstSections->setFont(f);
  const TwipsRect saved{int(s.number(sectionsline::Left)), int(s.number(sectionsline::Top)),
                        int(s.number(sectionsline::Width)), int(s.number(sectionsline::Height))};
  // A place never kept (or too small to be one) centres a usable window.
  if (saved.width <= 1200 || saved.height <= 1600) {
    resize(twipsToPixels(7800), twipsToPixels(5400));
    CentreFormOnMain(this, 0);
  } else {
    restoreWindowPlacement(this, saved, Host::current().mainWindow());
  }
  ApplyWindowStyle(this);
}

void frmSections::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (fillPending_) Fill();
}

void frmSections::Fill() {
  fillPending_ = false;
  lstSections->clear();
  DocumentWindowBase *doc = ActiveDocument();
  read_ = doc;
  if (!doc || !doc->TXTextControl1) {
    lblSections->setText(QStringLiteral("0"));
    return;
  }
  TextControl *t = doc->TXTextControl1;
  const int caret = t->selStart(), selected = t->selLength();
  const int n = t->sectionCount(), total = t->textLength();
  const QString text = t->text();
  // The sections' starts are the control's places; a character beyond the
  // basic plane is one of them and two units of the string.
  const StringPositions places(text);
  for (int i = 1; i <= n; ++i) {
    const int start = t->sectionStart(i), length = t->sectionLength(i);
    if (start < 0) continue;
    const qsizetype from = places.index(start);
    const QString preview =
        sectionPreview(text.mid(from, places.index(start + std::min(kPreviewLength, length)) - from));
    lstSections->addItem(sectionListEntry(i, length, total, preview, start));
  }
  t->setSelStart(caret);
  t->setSelLength(selected);
  if (lstSections->count() > 0) lstSections->setCurrentRow(0);
  lblSections->setText(QString::number(lstSections->count()));
}

bool frmSections::selectChosen() {
  TextControl *t = read_ && read_->TXTextControl1 ? read_->TXTextControl1 : nullptr;
  const int row = lstSections->currentRow();
  if (!t || row < 0) return false;
  return t->sectionSelect(row + 1);
}

void frmSections::mnuGotoSection_Click() {
  TextControl *t = read_ && read_->TXTextControl1 ? read_->TXTextControl1 : nullptr;
  const QListWidgetItem *item = lstSections->currentItem();
  if (!t || !item) return;
  const int start = sectionEntryStart(item->text());
  if (start < 0) return;
  t->setSelStart(std::min(start, t->textLength()));
  ScrollToCharPosition(t, t->selStart(), 0);
}

void frmSections::mnuView_Click() {
  if (!selectChosen()) return;
  text_viewer::frmShowText::showRichText(read_->TXTextControl1->rtfSelText(), this);
}

void frmSections::mnuClip_Click() {
  if (!selectChosen()) return;
  TextControl *t = read_->TXTextControl1;
  auto *data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"), t->rtfSelText());
  data->setText(t->selText());
  QGuiApplication::clipboard()->setMimeData(data);
  ShowClipboardContents();
}

void frmSections::mnuFonts_Click() {
  ScribeSettings &s = G().settings;
  QFont initial = lstSections->font();
  if (!s.text(sectionsline::FontName).isEmpty()) initial.setFamily(s.text(sectionsline::FontName));
  if (s.number(sectionsline::FontSize) > 0) initial.setPointSizeF(double(s.number(sectionsline::FontSize)));
  // Cancelled, or no name chosen: the list keeps its font.
  const std::optional<QFont> chosen = ChooseFont(this, initial);
  if (!chosen || chosen->family().isEmpty()) return;
  const int size = std::max(1, qRound(chosen->pointSizeF()));
  s.set(sectionsline::FontName, chosen->family());
  s.set(sectionsline::FontSize, size);
  QFont f = lstSections->font();
  f.setFamily(chosen->family());
  f.setPointSize(size);
  lstSections->setFont(f);
}

bool frmSections::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstSections && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
      mnuGotoSection_Click();
      return true;
    }
    if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
      close();
      return true;
    }
    if (PlaceWindowByKey(this, *key)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmSections::closeEvent(QCloseEvent *event) {
  keepPlace();
  QDialog::closeEvent(event);
}

void frmSections::done(int result) {
  keepPlace();
  QDialog::done(result);
  close();
}

void frmSections::keepPlace() {
  KeepWindowPlace(*this, sectionsline::Top, sectionsline::Left, sectionsline::Width, sectionsline::Height);
}

}  // namespace vh::scribe

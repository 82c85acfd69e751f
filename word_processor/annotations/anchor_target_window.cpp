#include "word_processor/annotations/anchor_target_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/widgets/text_control_positions.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
constexpr int kLeft = 1000, kTop = 1001, kWidth = 1002, kHeight = 1003;
constexpr int kMinWidthTwips = 7200, kMinHeightTwips = 6200;
// The source box shows this much of the text, from this far before the anchor.
constexpr int kSourceLength = 300, kSourceBefore = 240;
QPointer<frmShowFootnote> &openWindow() {
  static QPointer<frmShowFootnote> w;
  return w;
}
}  // namespace

frmShowFootnote::frmShowFootnote(TextControl *document, int anchorId, const QString &label, const QString &tag,
                                 QWidget *parent)
    : QDialog(parent), doc_(document), anchorId_(anchorId), label_(label), tag_(tag) {
  setObjectName(QStringLiteral("frmShowFootnote"));
  setWindowTitle(QStringLiteral("Anchor and target"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *layout = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout->setMenuBar(menuBar);
  // Two commands straight on the menu bar, as the window has nothing else.
  QAction *closeItem = menuBar->addAction(QStringLiteral("&Close window"));
  closeItem->setObjectName(QStringLiteral("mnuClose"));
  connect(closeItem, &QAction::triggered, this, [this] { mnuClose_Click(); });
  QAction *gotoItem = menuBar->addAction(QStringLiteral("&Goto endnote"));
  gotoItem->setObjectName(QStringLiteral("mnuGotoEndnote"));
  connect(gotoItem, &QAction::triggered, this, [this] { mnuGotoEndnote_Click(); });
  auto *grid = new QGridLayout;
  auto box = [this, grid](const QString &caption, const char *name, int row) {
    grid->addWidget(new QLabel(caption, this), row, 0);
    auto *b = objectNamed(new QLineEdit(this), name);
    b->setReadOnly(true);
    grid->addWidget(b, row, 1);
    return b;
  };
  txtNumber = box(QStringLiteral("Field number"), "txtNumber", 0);
  txtText = box(QStringLiteral("Field text"), "txtText", 1);
  txtLabel = box(QStringLiteral("Field label"), "txtLabel", 2);
  layout->addLayout(grid);
  layout->addWidget(new QLabel(QStringLiteral("Source of footnote"), this));
  TXTextControl2 = objectNamed(new TextControl(this), "TXTextControl2");
  layout->addWidget(TXTextControl2, 1);
  layout->addWidget(new QLabel(QStringLiteral("Text of footnote"), this));
  TXTextControl1 = objectNamed(new TextControl(this), "TXTextControl1");
  layout->addWidget(TXTextControl1, 3);
  for (TextControl *t : {TXTextControl1, TXTextControl2})
    connect(t, &TextControl::KeyDown, this, [this, t](int &k, int &s) { boxKeyDown(*t, k, s); });
  // The window stays open beside the main window, whose menu keys are the
  // whole program's: the boxes' own keys (Ctrl+F) come first.
  keepWindowKeysFirst(this, [this](QWidget *focus, QKeyCombination combination) {
    for (TextControl *t : {TXTextControl1, TXTextControl2}) {
      if (focus != t->editor()) continue;
      const KeyCode code = keyCodeOf(int(combination.key()), combination.keyboardModifiers());
      int key = code.key, shift = code.shift;
      if (key == 0) return false;
      boxKeyDown(*t, key, shift);
      return key == 0;
    }
    return false;
  });

  setMinimumSize(twipsToPixels(kMinWidthTwips), twipsToPixels(kMinHeightTwips));
  const ScribeSettings &st = G().settings;
  const TwipsRect kept{int(st.number(kLeft)), int(st.number(kTop)), int(st.number(kWidth)), int(st.number(kHeight))};
  QWidget *main = Host::current().mainWindow();
  if (kept.width <= 1200 || kept.height <= 1600) {
    resize(minimumSize());
    CentreFormOnScreen(this, main);
  } else {
    restoreWindowPlacement(this, kept, main);
  }
  FitFormIntoWorkArea(main, this);
  ApplyWindowStyle(this);
}

frmShowFootnote::~frmShowFootnote() = default;

frmShowFootnote *frmShowFootnote::showFor(TextControl *document, int anchorId, const QString &label,
                                          const QString &tag, QWidget *parent) {
  if (QPointer<frmShowFootnote> &open = openWindow()) {
    open->close();
    delete open.data();
  }
  auto *w = new frmShowFootnote(document, anchorId, label, tag, parent);
  openWindow() = w;
  w->show();
  return w;
}

frmShowFootnote *frmShowFootnote::current() { return openWindow().data(); }

void frmShowFootnote::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!activated_) {
    activated_ = true;
    firstActivation();
  }
}

void frmShowFootnote::firstActivation() {
  txtNumber->setText(QString::number(anchorId_));
  txtLabel->setText(label_);
  txtText->setText(tag_);
  if (!doc_) return;
  TextControl &d = *doc_;
  // The target's tag: "TX-" in place of the anchor's "AX-".
  const QString targetTag = QStringLiteral("TX-") + tag_.mid(3);
  TXTextControl1->setText(QString());
  keptStart_ = d.selStart();
  keptLength_ = d.selLength();
  d.setSelStart(std::max(keptStart_ - kSourceBefore, 0));
  d.setSelLength(std::min(kSourceLength, d.textLength() - d.selStart()));
  TXTextControl2->setRtfSelText(d.rtfSelText());
  d.setSelLength(0);
  TXTextControl2->setSelStart(TXTextControl2->textLength());
  TXTextControl2->setSelText(QStringLiteral(". . ."));
  TXTextControl2->setSelStart(0);
  TXTextControl2->setSelText(QStringLiteral(". . ."));
  TXTextControl2->setSelStart(0);
  int found = 0;
  for (int id = d.fieldNext(anchorId_); id; id = d.fieldNext(id)) {
    d.setFieldCurrent(id);
    if (d.fieldType() == 0 && d.fieldData() == targetTag) {
      found = id;
      break;
    }
  }
  if (found) {
    d.setFieldCurrent(found);
    const int from = d.fieldStart() - 1;
    const QString plain = d.text();
    // The search runs in the plain string, where a character beyond the
    // basic plane takes two places and one position of the text.
    const StringPositions positions(plain);
    const qsizetype lineEnd = plain.indexOf(QLatin1Char('\n'), positions.index(from));
    // Up to and with the line's end, or to the end of the text.
    const int to = lineEnd < 0 ? d.textLength() : positions.position(lineEnd) + 1;
    d.setSelStart(from);
    d.setSelLength(std::min(to, d.textLength()) - from);
    TXTextControl1->setRtfSelText(d.rtfSelText());
    TXTextControl1->setSelStart(0);
  }
  if (TXTextControl1->textLength() == 0)
    msgBox(QStringLiteral("No find for this endnote."), mb::OkOnly | mb::Exclamation, QString(), this);
  TXTextControl1->setDataChanged(false);
  TXTextControl2->setDataChanged(false);
}

void frmShowFootnote::boxKeyDown(TextControl &box, int &vkCode, int &shiftSum) {
  if (shiftSum != shift::Ctrl) return;
  switch (vkCode) {
    case 'A': box.selectAll(); break;
    case 'F': FindReplaceDialog::run(box, this); break;
    case 'C': box.copy(); break;
    case 'X': box.cut(); break;
    case 'E': RunTextEditor(); break;
    default: return;
  }
  vkCode = 0;
}

void frmShowFootnote::mnuClose_Click() { close(); }

void frmShowFootnote::mnuGotoEndnote_Click() {
  // The text keeps the target selected.
  if (doc_) {
    keptStart_ = doc_->selStart();
    keptLength_ = doc_->selLength();
  }
  close();
}

void frmShowFootnote::closeEvent(QCloseEvent *event) {
  // Once: a window closed by the user and then replaced gives nothing back again.
  if (closed_) return QDialog::closeEvent(event);
  closed_ = true;
  if (doc_) {
    doc_->setSelStart(keptStart_);
    doc_->setSelLength(keptLength_);
  }
  G().settings.setPlace(placementOf(this), kLeft, kTop, kWidth, kHeight);
  QDialog::closeEvent(event);
}

void installAnchorTargetWindow(Host &host) {
  host.setSharedWindow(QStringLiteral("AnchorTargetWindow"), [] {
    Host &h = Host::current();
    auto *text = qobject_cast<TextControl *>(h.value(QStringLiteral("FieldTextTarget")).value<QObject *>());
    if (!text)
      if (DocumentWindowBase *w = ActiveDocument()) text = w->TXTextControl1;
    if (!text) return;
    frmShowFootnote::showFor(text, h.value(QStringLiteral("AnchorFieldNumber")).toInt(),
                             h.value(QStringLiteral("AnchorFieldText")).toString(),
                             h.value(QStringLiteral("AnchorFieldContents")).toString(), h.mainWindow());
  });
}

}  // namespace vh::scribe

#include "moc_anchor_target_window.cpp"

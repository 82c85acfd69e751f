#include "word_processor/annotations/bookmarks_hyperlink_dialog.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/annotations/bookmarks_word_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {
inline constexpr int kHlWidthLine = 1134;
inline constexpr int kHlHeightTwips = 6540, kHlMinWidthTwips = 8160;
}  // namespace

int GetTargetID(const TextControl &text, const QString &name) {
  for (const TextControl::TargetEntry &t : text.targets())
    if (t.name == name) return t.id;
  return 0;
}

QString linkFieldTarget(const TextControl &text) {
  if (text.fieldType() == 1) return text.fieldTypeData();
  if (text.fieldType() != 2) return {};
  // A link to a target keeps the name as its data (the table of contents
  // writes it there) and, from this dialog, as its kind's data too.
  const QString name = text.fieldTypeData().isEmpty() ? text.fieldData() : text.fieldTypeData();
  return QLatin1Char('#') + name;
}

frmTXHyperlink::frmTXHyperlink(TextControl *work, QWidget *parent) : QDialog(parent), work_(work) {
  setObjectName(QStringLiteral("frmTXHyperlink"));
  setWindowTitle(QStringLiteral("Hyperlinks"));
  auto *layout = new QVBoxLayout(this);
  auto *linkFrame = new QGroupBox(this);
  auto *link = new QVBoxLayout(linkFrame);
  txtLinkedText = new QLineEdit(this);
  txtLinkedText->setObjectName(QStringLiteral("txtLinkedText"));
  txtLinkedTarget = new QLineEdit(this);
  txtLinkedTarget->setObjectName(QStringLiteral("txtLinkedTarget"));
  lstTargets = new QListWidget(this);
  lstTargets->setObjectName(QStringLiteral("lstTargets"));
  auto labelled = [&](const QString &caption, QWidget *w) {
    auto *l = new QLabel(caption, this);
    l->setBuddy(w);
    link->addWidget(l);
    link->addWidget(w);
  };
  labelled(QStringLiteral("Linked t&ext (clicking this will relocate to target - see list below)"), txtLinkedText);
  labelled(QStringLiteral("Lin&k to named target in current text or to specified file"), txtLinkedTarget);
  labelled(QStringLiteral("&Select a named target in current text (optional)"), lstTargets);
  auto *row = new QHBoxLayout;
  auto *show = new QGroupBox(QStringLiteral("Show targets"), this);
  auto *options = new QHBoxLayout(show);
  ShowTargetsOption0 = new QRadioButton(QStringLiteral("Curre&nt text"), show);
  ShowTargetsOption0->setObjectName(QStringLiteral("ShowTargetsOption0"));
  ShowTargetsOption1 = new QRadioButton(QStringLiteral("Se&lected file"), show);
  ShowTargetsOption1->setObjectName(QStringLiteral("ShowTargetsOption1"));
  ShowTargetsOption0->setChecked(true);
  options->addWidget(ShowTargetsOption0);
  options->addWidget(ShowTargetsOption1);
  row->addWidget(show, 1);
  cmdBrowse = new QPushButton(QStringLiteral("&Browse"), this);
  cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
  row->addWidget(cmdBrowse);
  row->addWidget(cmdProceed);
  link->addLayout(row);
  layout->addWidget(linkFrame, 1);
  auto *divider = new QFrame(this);
  divider->setFrameShape(QFrame::HLine);
  layout->addWidget(divider);
  txtTarget = new QLineEdit(this);
  txtTarget->setObjectName(QStringLiteral("txtTarget"));
  lblTarget = new QLabel(QStringLiteral("Enter name for hyperlink target (also a MS Word compatible bookmark)"), this);
  lblTarget->setBuddy(txtTarget);
  layout->addWidget(lblTarget);
  layout->addWidget(txtTarget);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  CancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  buttons->addWidget(cmdAccept);
  buttons->addWidget(CancelButton);
  layout->addLayout(buttons);
  txHidden = new TextControl(this);
  txHidden->setObjectName(QStringLiteral("txHidden"));
  txHidden->hide();

  connect(txtLinkedText, &QLineEdit::textChanged, this, [this] { updateEnabling(); });
  connect(txtLinkedTarget, &QLineEdit::textChanged, this, [this] { updateEnabling(); });
  connect(txtTarget, &QLineEdit::textChanged, this, [this] { updateEnabling(); });
  connect(lstTargets, &QListWidget::currentTextChanged, this, [this](const QString &name) {
    if (!name.isEmpty()) txtLinkedTarget->setText(QLatin1Char('#') + name);
  });
  connect(ShowTargetsOption0, &QRadioButton::clicked, this, [this] {
    txtLinkedTarget->clear();
    if (work_) FillTargetsListbox(work_);
  });
  connect(ShowTargetsOption1, &QRadioButton::clicked, this, [this] {
    txtLinkedTarget->clear();
    FillTargetsListbox(txHidden);
  });
  connect(cmdBrowse, &QPushButton::clicked, this, [this] { Browse(); });
  connect(cmdProceed, &QPushButton::clicked, this, [this] { Proceed(); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] { Accept(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  cmdProceed->setDefault(true);

  const int stored = int(G().settings.number(kHlWidthLine));
  setMinimumWidth(twipsToPixels(kHlMinWidthTwips));
  setFixedHeight(twipsToPixels(kHlHeightTwips));
  resize(twipsToPixels(std::max(stored, kHlMinWidthTwips)), twipsToPixels(kHlHeightTwips));
  updateEnabling();
}

void frmTXHyperlink::showModal(TextControl *work, QWidget *parent) {
  frmTXHyperlink w(work, parent);
  w.Activate();
  runModal(w);
}

void frmTXHyperlink::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  // A cancelled mode question is asked again when the dialog comes back
  // from another window; asked again as its own box closed, it would come
  // back each time it is cancelled, and the dialog could never be reached.
  if (event->type() != QEvent::ActivationChange || asking_) return;
  if (!isActiveWindow()) {
    returningFromQuestion_ = false;
  } else if (returningFromQuestion_) {
    returningFromQuestion_ = false;
  } else if (mode_ == 0) {
    Activate();
  }
}

void frmTXHyperlink::Activate() {
  if (mode_ != 0) return;
  asking_ = true;
  const int answer = msgBox(QStringLiteral("To enter a link, click \"Yes\"\r\n\r\nTo enter a target, click \"No\""),
                            mb::YesNoCancel | mb::Question, QStringLiteral("Hyperlinks"), this);
  asking_ = false;
  returningFromQuestion_ = true;
  if (answer == mb::Yes) EnterLinkMode();
  else if (answer == mb::No) EnterTargetMode();
}

void frmTXHyperlink::EnterLinkMode() {
  mode_ = 1;
  cmdAccept->hide();
  txtTarget->setEnabled(false);
  lblTarget->setEnabled(false);
  if (work_) {
    // Only a link field is changed in place: any other field at the caret
    // (an anchor, a comment number, an entry) keeps its kind and data.
    if (const int id = work_->fieldAtInputPos()) {
      work_->setFieldCurrent(id);
      if (work_->fieldCurrent() == id && (work_->fieldType() == 1 || work_->fieldType() == 2)) {
        fieldAtOpening_ = id;
        txtLinkedText->setText(work_->fieldText());
        txtLinkedTarget->setText(linkFieldTarget(*work_));
      }
    }
    FillTargetsListbox(work_);
  }
  txtLinkedText->setFocus();
  updateEnabling();
}

void frmTXHyperlink::EnterTargetMode() {
  mode_ = 2;
  cmdProceed->hide();
  cmdBrowse->hide();
  for (QWidget *w : {static_cast<QWidget *>(txtLinkedText), static_cast<QWidget *>(txtLinkedTarget),
                     static_cast<QWidget *>(lstTargets), static_cast<QWidget *>(ShowTargetsOption0),
                     static_cast<QWidget *>(ShowTargetsOption1)})
    w->setEnabled(false);
  if (DocumentWindowBase *d = ActiveDocument()) work_ = d->TXTextControl1;
  setWindowTitle(QStringLiteral("Target name"));
  // Enter in the name box accepts, as it proceeds in link mode ("&Proceed"
  // is hidden now).
  connect(txtTarget, &QLineEdit::returnPressed, this, [this] {
    if (mode_ == 2) Accept();
  });
  if (work_) {
    const int caret = work_->selStart();
    for (const TextControl::TargetEntry &t : work_->targets())
      if (t.position == caret) txtTarget->setText(t.name);
  }
  txtTarget->setFocus();
  updateEnabling();
}

void frmTXHyperlink::updateEnabling() {
  cmdProceed->setEnabled(!txtLinkedText->text().isEmpty() && !txtLinkedTarget->text().isEmpty());
  cmdAccept->setEnabled(!txtTarget->text().isEmpty());
}

void frmTXHyperlink::FillTargetsListbox(const TextControl *text) {
  const QSignalBlocker quiet(lstTargets);
  lstTargets->clear();
  if (!text) return;
  for (const TextControl::TargetEntry &t : text->targets()) lstTargets->addItem(t.name);
}

void frmTXHyperlink::Browse() {
  // The tree file picker, or the system's dialog while the picker is open
  // already; the current folder is the user's again afterwards.
  const QString before = QDir::currentPath();
  const QString chosen = PickFileFromTree(this, QStringLiteral("Open file from disk"),
                                          QStringLiteral("*.rtf;*.doc;*.docx;*.htm;*.html;*.xhtml"), QString(), false);
  QDir::setCurrent(before);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  ShowTargetsOption1->setChecked(true);
  FillTargetsListbox(txHidden);
  txtLinkedTarget->setText(chosen);
}

void frmTXHyperlink::Proceed() {
  if (!work_ || !cmdProceed->isEnabled()) return;
  TextControl &t = *work_;
  const QString linked = txtLinkedText->text(), target = txtLinkedTarget->text();
  const bool internal = target.startsWith(QLatin1Char('#'));
  const QString name = internal ? target.mid(1) : QString();
  int id = fieldAtOpening_;
  if (id) {
    t.setFieldCurrent(id);
    if (t.fieldCurrent() != id) return;
    t.setFieldText(linked);
  } else {
    t.setSelLength(0);
    id = t.fieldInsert(linked);
    if (id == 0) {
      msgBox(QStringLiteral("Cursor is within an existing field.\r\nMove it away and try again."),
             mb::OkOnly | mb::Exclamation, QString(), this);
      return;
    }
    t.setFieldCurrent(id);
  }
  t.setFieldType(internal ? 2 : 1);
  if (internal) {
    // A link to a target of this text names one that exists, or nothing.
    QString data = name;
    if (!fieldAtOpening_) {
      const int found = GetTargetID(t, name);
      data = found ? t.targetName(found) : QString();
    }
    t.setFieldTypeData(data);
    t.setFieldData(data);
  } else {
    t.setFieldTypeData(target);
  }
  t.setDataChanged(true);
  MarkActiveTextAltered();
  accept();
}

void frmTXHyperlink::Accept() {
  if (!work_ || txtTarget->text().isEmpty()) return;
  TextControl &t = *work_;
  const QString name = txtTarget->text();
  const int caret = t.selStart();
  int here = 0;
  for (const TextControl::TargetEntry &e : t.targets())
    if (e.position == caret) here = e.id;
  // The name the target already has is accepted as it is, a stored line
  // feed ("¶") and all; a new name holding one would not read back as typed.
  if (!(here && t.targetName(here) == name) && RefuseBookmarkName(name, this)) return;
  // The place looked at for a target there: the selection's start.
  const bool done =
      here ? (t.targetName(here) == name || t.setTargetName(here, name)) : t.targetInsert(name, caret) != 0;
  if (!done) {
    msgBox(here || GetTargetID(t, name) ? QStringLiteral("Another target of the text has this name:\r\n\r\n\"") + name +
                                              QLatin1Char('"')
                                        : QStringLiteral("Error inserting bookmark."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  t.setDataChanged(true);
  MarkActiveTextAltered();
  accept();
}

void frmTXHyperlink::done(int result) {
  G().settings.set(kHlWidthLine, pixelsToTwips(width()));
  QDialog::done(result);
}

}  // namespace vh::scribe

#include "common/viewer_dialogs/view_and_paste_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPalette>
#include <QFont>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/custom_clipboard.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

ViewAndPasteForm ViewAndPasteForm::clipboardViewer(const QString &placeRole,
                                                   std::function<void(QWidget *)> showAllTypes) {
  ViewAndPasteForm form;
  form.firstView = 0;
  form.noTextNotice = kCrLf + QStringLiteral("Windows clipboard contains %1") + kCrLf + kCrLf +
                      QStringLiteral("Click on \"All types\" above to view.") + kCrLf;
  form.saveAndAllTypes = true;
  form.showAllTypes = std::move(showAllTypes);
  form.placeRole = placeRole;
  // Picture buttons, the view's name in white, and the plain view in a
  // reading face on the window's grey.
  form.decorate = [](QWidget *window) {
    auto *w = static_cast<frmViewAndPaste *>(window);
    const std::pair<QPushButton *, QStyle::StandardPixmap> pictures[] = {
        {w->cmdExit, QStyle::SP_DialogCloseButton},           {w->cmdSaveContents, QStyle::SP_DialogSaveButton},
        {w->cmdBasicRTF, QStyle::SP_BrowserReload},           {w->cmdAllTypes, QStyle::SP_FileDialogDetailedView},
        {w->cmdRetrieve, QStyle::SP_DialogApplyButton}};
    for (const auto &[button, picture] : pictures) {
      if (!button) continue;
      button->setIcon(w->style()->standardIcon(picture));
      button->setText(QString());
    }
    w->Label1->setAlignment(Qt::AlignCenter);
    w->Label1->setAutoFillBackground(true);
    QPalette label = w->Label1->palette();
    label.setColor(QPalette::Window, Qt::white);
    label.setColor(QPalette::WindowText, Qt::black);
    w->Label1->setPalette(label);
    QFont name(QStringLiteral("Arial"));
    name.setPointSizeF(9.75);
    w->Label1->setFont(name);
    QFont reading(QStringLiteral("Cambria"));
    reading.setPointSizeF(12);
    w->Text1->setFont(reading);
    QPalette plain = w->Text1->palette();
    plain.setColor(QPalette::Base, w->palette().color(QPalette::Window));
    w->Text1->setPalette(plain);
    w->Text1->setFrameShape(QFrame::NoFrame);
  };
  return form;
}

frmViewAndPaste::frmViewAndPaste(TextControl &target, ViewAndPasteForm form, QWidget *parent)
    : QDialog(parent), target_(target), form_(std::move(form)) {
  setObjectName(QStringLiteral("frmViewAndPaste"));
  setWindowTitle(QStringLiteral("Current contents of Windows clipboard"));
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setMinimumSize(twipsToPixels(5856), twipsToPixels(4000));
  auto *bar = new QMenuBar(this);
  mnuExit = bar->addAction(QStringLiteral("E&xit"));
  if (form_.saveAndAllTypes) mnuSaveContents = bar->addAction(QStringLiteral("&Save contents"));
  mnuToggle = bar->addAction(QStringLiteral("&Toggle text styles"));
  if (form_.saveAndAllTypes) mnuAllTypes = bar->addAction(QStringLiteral("&All types"));
  mnuRetrieve = bar->addAction(QStringLiteral("&Retrieve"));

  TXTextControl1 = objectNamed(new TextControl(this), "TXTextControl1");
  RichTextBox1 = objectNamed(new QTextEdit(this), "RichTextBox1");
  Text1 = objectNamed(new QPlainTextEdit(this), "Text1");
  Label1 = objectNamed(new QLabel(this), "Label1");
  auto button = [this](QPushButton *&b, const char *name, const QString &caption, const QString &tip) {
    b = objectNamed(new QPushButton(caption, this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
  };
  button(cmdExit, "cmdExit", QStringLiteral("Exit"), QStringLiteral("Exit"));
  button(cmdBasicRTF, "cmdBasicRTF", QStringLiteral("Toggle text styles"), QStringLiteral("Toggle text styles"));
  button(cmdRetrieve, "cmdRetrieve", QStringLiteral("Retrieve"), QStringLiteral("Retrieve"));
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdExit);
  if (form_.saveAndAllTypes) {
    button(cmdSaveContents, "cmdSaveContents", QStringLiteral("Save"), QStringLiteral("Save contents to disk"));
    buttons->addWidget(cmdSaveContents);
  }
  buttons->addWidget(cmdBasicRTF);
  if (form_.saveAndAllTypes) {
    button(cmdAllTypes, "cmdAllTypes", QStringLiteral("All types"),
           QStringLiteral("View all types of clipboard contents"));
    buttons->addWidget(cmdAllTypes);
  }
  buttons->addWidget(Label1, 1);
  buttons->addWidget(cmdRetrieve);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addLayout(buttons);
  for (QWidget *view : {static_cast<QWidget *>(TXTextControl1), static_cast<QWidget *>(RichTextBox1),
                        static_cast<QWidget *>(Text1)})
    layout->addWidget(view, 1);

  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdBasicRTF, &QPushButton::clicked, this, &frmViewAndPaste::cycleView);
  connect(cmdRetrieve, &QPushButton::clicked, this, &frmViewAndPaste::retrieve);
  connect(mnuExit, &QAction::triggered, cmdExit, &QPushButton::click);
  connect(mnuToggle, &QAction::triggered, cmdBasicRTF, &QPushButton::click);
  connect(mnuRetrieve, &QAction::triggered, cmdRetrieve, &QPushButton::click);
  if (form_.saveAndAllTypes) {
    connect(cmdSaveContents, &QPushButton::clicked, this, &frmViewAndPaste::saveContents);
    connect(cmdAllTypes, &QPushButton::clicked, this, [this] {
      if (form_.showAllTypes) form_.showAllTypes(this);
    });
    connect(mnuSaveContents, &QAction::triggered, cmdSaveContents, &QPushButton::click);
    connect(mnuAllTypes, &QAction::triggered, cmdAllTypes, &QPushButton::click);
  }
  for (QPushButton *b : {cmdBasicRTF, cmdRetrieve}) b->installEventFilter(this);

  resize(twipsToPixels(8100), twipsToPixels(5310));
  if (!form_.placeRole.isEmpty()) restoreWindowPlacement(this, form_.placeRole, parentWidget());
  fill();
  ViewState = form_.firstView;
  ShowContentsView();
  TXTextControl1->setSelStart(0);
  RichTextBox1->moveCursor(QTextCursor::Start);
  Text1->moveCursor(QTextCursor::Start);
  if (form_.decorate) form_.decorate(this);
}

frmViewAndPaste::~frmViewAndPaste() = default;

void frmViewAndPaste::fill() {
  QApplication::processEvents();
  const QMimeData *data = QApplication::clipboard()->mimeData();
  const ClipboardKinds kinds = clipboardKinds(data);
  if (kinds.rtf && rtf::read(rtfOf(*data), TXTextControl1->document()).ok) {
    QApplication::processEvents();
    RichTextBox1->setHtml(TXTextControl1->document()->toHtml());
    QApplication::processEvents();
    Text1->setPlainText(data->hasText() ? data->text() : TXTextControl1->document()->toPlainText());
  } else if (form_.takesHtml && data && data->hasHtml()) {
    TXTextControl1->document()->setHtml(data->html());
    QApplication::processEvents();
    RichTextBox1->setHtml(TXTextControl1->document()->toHtml());
    Text1->setPlainText(data->hasText() ? data->text() : TXTextControl1->document()->toPlainText());
  } else if (kinds.text) {
    const QString text = data->text();
    TXTextControl1->setText(text);
    RichTextBox1->setPlainText(text);
    Text1->setPlainText(text);
  } else {
    TXTextControl1->setText(QString());
  }
  HoldsText = TXTextControl1->textLength() > 0;
  if (!HoldsText) {
    QString kind;
    if (kinds.image)
      kind = QStringLiteral(" an image ");
    else if (kinds.fileList)
      kind = QStringLiteral(" a list of file/folder names ");
    TXTextControl1->setText(form_.noTextNotice.arg(kind));
    RichTextBox1->clear();
    Text1->clear();
  }
}

void frmViewAndPaste::ShowContentsView() {
  if (ViewState < 0 || ViewState > 2) ViewState = 0;
  TXTextControl1->setVisible(ViewState == 0);
  RichTextBox1->setVisible(ViewState == 1);
  Text1->setVisible(ViewState == 2);
  static const char *const labels[] = {"full RTF", "basic RTF", "plain text"};
  Label1->setText(form_.labelPrefix + QString::fromLatin1(labels[ViewState]));
}

void frmViewAndPaste::cycleView() {
  ViewState = (ViewState + 1) % 3;
  ShowContentsView();
}

void frmViewAndPaste::retrieve() {
  // The notice of a clipboard without text is no text to hand over.
  if (!HoldsText) {
    reject();
    return;
  }
  switch (ViewState) {
    case 0: {
      // The selection, or the whole view when nothing is selected.
      if (TXTextControl1->selLength() == 0) TXTextControl1->setSelStart(0);
      target_.setRtfSelText(TXTextControl1->rtfSelText());
      break;
    }
    case 1: target_.setRtfSelText(rtf::write(*RichTextBox1->document())); break;
    default: target_.setSelText(Text1->toPlainText()); break;
  }
  DialogResult = 1;
  accept();
}

bool frmViewAndPaste::saveContents() {
  if (!HoldsText) {
    msgBox(QStringLiteral("Windows clipboard contains no text to save."), mb::OkOnly + mb::Information, QString(),
           this);
    return false;
  }
  FileDialogRequest request;
  request.kind = FileDialogRequest::Save;
  request.title = QStringLiteral("Save clipboard contents to file");
  request.filters = dialogFilters(QStringLiteral("All files (*.*)|*.*"));
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return false;
  QString reason;
  const QMetaObject::Connection told = connect(TXTextControl1, &TextControl::Error, this,
                                               [&reason](int, const QString &description) { reason = description; });
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool saved = TXTextControl1->save(*chosen, TextFormatFromExtension(*chosen, 0));
  QApplication::restoreOverrideCursor();
  disconnect(told);
  if (!saved) ReportSaveDeleteFailure(*chosen, false, reason, FailureWording::ReasonSentence);
  return saved;
}

bool frmViewAndPaste::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == cmdBasicRTF || watched == cmdRetrieve) && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (watched == cmdBasicRTF && key->key() == Qt::Key_F12) {
      retrieve();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmViewAndPaste::done(int result) {
  if (!form_.placeRole.isEmpty()) saveWindowPlacement(this, form_.placeRole);
  QDialog::done(result);
}

int frmViewAndPaste::showFor(TextControl &target, const ViewAndPasteForm &form, QWidget *parent) {
  frmViewAndPaste window(target, form, parent);
  runModal(window);
  return window.DialogResult;
}

}  // namespace vh

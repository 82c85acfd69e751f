#include "common/text_windows/marker_numbering_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

const QString kExitCaption = QStringLiteral("E&xit"), kStopCaption = QStringLiteral("Escape = Stop");

QString kept(const char *name) { return Host::current().keptValue(QLatin1String(name)).toString(); }
void keep(const char *name, const QVariant &value) { Host::current().keepValue(QLatin1String(name), value); }
QString run(const char *name) { return Host::current().value(QLatin1String(name)).toString(); }
void setRun(const char *name, const QVariant &value) { Host::current().setValue(QLatin1String(name), value); }

// One character boxes, as the markers and delimiters are.
QLineEdit *charBox(QWidget *parent, const char *name) {
  auto *box = new QLineEdit(parent);
  box->setObjectName(QLatin1String(name));
  box->setMaxLength(1);
  box->setMaximumWidth(48);
  return box;
}

}  // namespace

frmNumbering::frmNumbering(Services services, QWidget *parent) : QDialog(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmNumbering"));
  setWindowTitle(QStringLiteral("Replace embedded markers by text clip"));
  auto *layout = new QVBoxLayout(this);
  auto *form = new QGridLayout;
  int row = 0;
  auto labelled = [this, form, &row](const QString &caption, QWidget *box) {
    auto *label = new QLabel(caption, this);
    label->setBuddy(box);
    form->addWidget(label, row, 0);
    form->addWidget(box, row, 1);
    ++row;
  };
  txtMarker = charBox(this, "txtMarker");
  labelled(QStringLiteral("Marker"), txtMarker);
  txtTextClip = new QLineEdit(this);
  txtTextClip->setObjectName(QStringLiteral("txtTextClip"));
  txtTextClip->setPlaceholderText(QStringLiteral("Counter placeholder: #"));
  txtTextClip->setToolTip(QStringLiteral("Counter placeholder: #"));
  labelled(QStringLiteral("Text clip"), txtTextClip);
  txtStartValue = new QLineEdit(QStringLiteral("1"), this);
  txtStartValue->setObjectName(QStringLiteral("txtStartValue"));
  txtStartValue->setMaximumWidth(80);
  labelled(QStringLiteral("Start value"), txtStartValue);
  layout->addLayout(form);

  auto *type = new QGroupBox(QStringLiteral("Type of numbering required"), this);
  auto *typeLayout = new QGridLayout(type);
  optSingleMarker = new QRadioButton(QStringLiteral("Marker character"), type);
  optSingleMarker->setObjectName(QStringLiteral("optSingleMarker"));
  optDelimitedMarkers = new QRadioButton(QStringLiteral("Delimiting markers"), type);
  optDelimitedMarkers->setObjectName(QStringLiteral("optDelimitedMarkers"));
  txtDelimLeft = charBox(type, "txtDelimLeft");
  txtDelimRight = charBox(type, "txtDelimRight");
  chkRemoveDelimiters = new QCheckBox(QStringLiteral("No delimiters on number insertion"), type);
  chkRemoveDelimiters->setObjectName(QStringLiteral("chkRemoveDelimiters"));
  typeLayout->addWidget(optSingleMarker, 0, 0);
  typeLayout->addWidget(optDelimitedMarkers, 1, 0);
  typeLayout->addWidget(new QLabel(QStringLiteral("Left delimiter"), type), 1, 1);
  typeLayout->addWidget(txtDelimLeft, 1, 2);
  typeLayout->addWidget(new QLabel(QStringLiteral("Right"), type), 1, 3);
  typeLayout->addWidget(txtDelimRight, 1, 4);
  typeLayout->addWidget(chkRemoveDelimiters, 2, 0, 1, 5);
  layout->addWidget(type);

  auto *links = new QGridLayout;
  chkLinkedMarkers = new QCheckBox(QStringLiteral("Check for linked markers"), this);
  chkLinkedMarkers->setObjectName(QStringLiteral("chkLinkedMarkers"));
  txtPointer = charBox(this, "txtPointer");
  txtAnchor = charBox(this, "txtAnchor");
  links->addWidget(chkLinkedMarkers, 0, 0, 1, 2);
  links->addWidget(new QLabel(QStringLiteral("Pointer with linked markers"), this), 1, 0);
  links->addWidget(txtPointer, 1, 1);
  links->addWidget(new QLabel(QStringLiteral("Anchor with linked markers"), this), 2, 0);
  links->addWidget(txtAnchor, 2, 1);
  layout->addLayout(links);

  auto *font = new QHBoxLayout;
  auto display = [this, font](const char *name) {
    auto *box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    font->addWidget(box);
    return box;
  };
  txtFontName = display("txtFontName");
  txtFontSize = display("txtFontSize");
  txtFontSize->setMaximumWidth(60);
  txtFontAttr = display("txtFontAttr");
  layout->addLayout(font);
  chkConfirm = new QCheckBox(QStringLiteral("&Confirm replacements"), this);
  chkConfirm->setObjectName(QStringLiteral("chkConfirm"));
  layout->addWidget(chkConfirm);

  auto *buttons = new QGridLayout;
  auto button = [this](const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
  };
  cmdStart = button("cmdStart", QStringLiteral("&Start"));
  cmdReplace = button("cmdReplace", QStringLiteral("&Replace text between delimiters by marker"));
  cmdFontSizeAttr = button("cmdFontSizeAttr", QStringLiteral("Font, si&ze and attribute for text replacement"));
  cmdHelp = button("cmdHelp", QStringLiteral("&Help"));
  cmdExit = button("cmdExit", kExitCaption);
  buttons->addWidget(cmdFontSizeAttr, 0, 0, 1, 3);
  buttons->addWidget(cmdReplace, 1, 0, 1, 3);
  buttons->addWidget(cmdStart, 2, 0);
  buttons->addWidget(cmdHelp, 2, 1);
  buttons->addWidget(cmdExit, 2, 2);
  layout->addLayout(buttons);
  cmdExit->installEventFilter(this);

  // The window shows what the program holds; every change is held at once.
  txtMarker->setText(kept("Numbering.Marker"));
  txtTextClip->setText(run("Numbering.TextClip"));
  (kept("Numbering.Type").toInt() == 1 ? optSingleMarker : optDelimitedMarkers)->setChecked(true);
  txtDelimLeft->setText(kept("Numbering.Left"));
  txtDelimRight->setText(kept("Numbering.Right"));
  chkRemoveDelimiters->setChecked(kept("Numbering.NoDelimiters").toInt() == 1);
  chkLinkedMarkers->setChecked(kept("Numbering.Linked").toInt() == 1);
  txtPointer->setText(kept("Numbering.Pointer"));
  txtAnchor->setText(kept("Numbering.Anchor"));
  showFont();
  chkConfirm->setChecked(true);
  auto holdText = [this](QLineEdit *box, const char *name) {
    connect(box, &QLineEdit::textChanged, this, [name](const QString &t) { keep(name, t); });
  };
  holdText(txtMarker, "Numbering.Marker");
  holdText(txtDelimLeft, "Numbering.Left");
  holdText(txtDelimRight, "Numbering.Right");
  holdText(txtPointer, "Numbering.Pointer");
  holdText(txtAnchor, "Numbering.Anchor");
  connect(optSingleMarker, &QRadioButton::toggled, this, [](bool on) { keep("Numbering.Type", on ? 1 : 0); });
  connect(chkRemoveDelimiters, &QCheckBox::toggled, this, [](bool on) { keep("Numbering.NoDelimiters", on ? 1 : 0); });
  connect(chkLinkedMarkers, &QCheckBox::toggled, this, [](bool on) { keep("Numbering.Linked", on ? 1 : 0); });
  connect(txtTextClip, &QLineEdit::textChanged, this, [](const QString &t) { setRun("Numbering.TextClip", t); });

  connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
  connect(cmdReplace, &QPushButton::clicked, this, [this] { cmdReplace_Click(); });
  connect(cmdFontSizeAttr, &QPushButton::clicked, this, [this] { cmdFontSizeAttr_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelpTree(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  resize(std::max(sizeHint().width(), 460), sizeHint().height());
}

void frmNumbering::showModal(Services services, QWidget *parent) {
  frmNumbering w(std::move(services), parent);
  runModal(w);
}

MarkerNumberingOptions frmNumbering::options() const {
  MarkerNumberingOptions o;
  o.marker = txtMarker->text();
  o.clip = txtTextClip->text();
  bool ok = false;
  const int start = txtStartValue->text().trimmed().toInt(&ok);
  o.startValue = ok && start <= 32767 ? start : 0;
  o.delimited = optDelimitedMarkers->isChecked();
  o.left = txtDelimLeft->text();
  o.right = txtDelimRight->text();
  o.withoutDelimiters = chkRemoveDelimiters->isChecked();
  o.linked = chkLinkedMarkers->isChecked();
  o.pointer = txtPointer->text();
  o.anchor = txtAnchor->text();
  o.font = {run("Numbering.FontName"), Host::current().value(QStringLiteral("Numbering.FontSize")).toInt(),
            Host::current().value(QStringLiteral("Numbering.FontAttr")).toInt()};
  return o;
}

void frmNumbering::showFont() {
  const QString name = run("Numbering.FontName");
  const int size = Host::current().value(QStringLiteral("Numbering.FontSize")).toInt();
  const int attr = Host::current().value(QStringLiteral("Numbering.FontAttr")).toInt();
  txtFontName->setText(name);
  txtFontSize->setText(size > 0 ? QString::number(size) : QString());
  txtFontAttr->setText(attr > 0 ? clipAttributeText(attr) : QString());
}

void frmNumbering::beginRun() {
  Running = 1;
  cmdExit->setText(kStopCaption);
  cmdExit->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void frmNumbering::endRun() {
  Running = 0;
  cmdExit->setText(kExitCaption);
  QApplication::restoreOverrideCursor();
}

bool frmNumbering::keepGoing() {
  QApplication::processEvents();
  return StopFlag != 27;
}

int frmNumbering::confirmReplacement() {
  if (!chkConfirm->isChecked()) return mb::Yes;
  return msgBox(QStringLiteral("Replace this instance?"), mb::YesNoCancel | mb::Question | mb::DefaultButton2, QString(),
                this);
}

void frmNumbering::cmdStart_Click() {
  if (Running) return;
  QApplication::beep();
  const int answer = msgBox(QStringLiteral("Insert numbering now ?"), mb::YesNo | mb::Question, QString(), this);
  StopFlag = -1;
  if (answer != mb::Yes) return;
  TextControl *text = services_.activeText ? services_.activeText() : nullptr;
  if (!text) return;
  beginRun();
  const MarkerNumberingOptions o = options();
  if (!markerNumberingSettingsValid(o)) {
    endRun();
    QApplication::beep();
    msgBox(QStringLiteral("Please check the settings before starting !") + kCrLf + kCrLf +
               QStringLiteral("Is the Marker correct and have you entered a Text Clip ?"),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const MarkerRunResult r = numberMarkers(*text, o, [this] { return confirmReplacement(); }, [this] { return keepGoing(); });
  endRun();
  const bool replaced = r.count > 0 || r.linked > 0;
  QApplication::beep();
  if (StopFlag == 27) {
    msgBox(QStringLiteral("User aborted process !"), mb::OkOnly | mb::Exclamation, QString(), this);
  } else {
    msgBox(QStringLiteral("Text clip inserted ") + QStringLiteral(" ") + QString::number(r.count) + QStringLiteral(" times !") +
               kCrLf,
           mb::OkOnly | mb::Exclamation, QString(), this);
  }
  if (replaced && services_.markAltered) services_.markAltered();
  StopFlag = -1;
}

void frmNumbering::cmdReplace_Click() {
  if (Running) return;
  QApplication::beep();
  const int answer = msgBox(QStringLiteral("Do replacements now ?"), mb::YesNo | mb::Question, QString(), this);
  StopFlag = -1;
  if (answer != mb::Yes) return;
  TextControl *text = services_.activeText ? services_.activeText() : nullptr;
  if (!text) return;
  beginRun();
  const MarkerRunResult r =
      replaceDelimitedByMarker(*text, options(), [this] { return confirmReplacement(); }, [this] { return keepGoing(); });
  endRun();
  QApplication::beep();
  if (StopFlag == 27)
    msgBox(QStringLiteral("User aborted process !"), mb::OkOnly | mb::Exclamation, QString(), this);
  else
    msgBox(QStringLiteral("Replacements made: ") + QStringLiteral(" ") + QString::number(r.count) + kCrLf,
           mb::OkOnly | mb::Exclamation, QString(), this);
  if (r.count > 0 && services_.markAltered) services_.markAltered();
  StopFlag = -1;
}

void frmNumbering::cmdFontSizeAttr_Click() {
  if (Running || !services_.chooseFont) return;
  const std::optional<ClipFont> font = services_.chooseFont();
  if (!font) return;
  setRun("Numbering.FontName", font->name);
  setRun("Numbering.FontSize", std::max(font->size, 0));
  setRun("Numbering.FontAttr", font->attribute);
  showFont();
}

void frmNumbering::cmdExit_Click() {
  if (Running) {
    StopFlag = 27;
    return;
  }
  QDialog::reject();
}

void frmNumbering::reject() {
  // Escape stops a run and closes the window only when it is idle.
  if (Running) {
    StopFlag = 27;
    return;
  }
  QDialog::reject();
}

void frmNumbering::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && Running) {
    StopFlag = 27;
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool frmNumbering::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdExit && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
      Running) {
    StopFlag = 27;
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmNumbering::closeEvent(QCloseEvent *event) {
  if (Running) {
    StopFlag = 27;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace vh

#include "word_processor/lists_and_settings/document_properties_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
constexpr int kAutoFileNameLine = 767, kAutoYourNameLine = 768, kYourNameLine = 769;
}  // namespace

frmTextProperties::frmTextProperties(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTextProperties"));
  setWindowTitle(QStringLiteral("Document properties"));
  QApplication::restoreOverrideCursor();
  auto *layout = new QGridLayout(this);
  auto *frame = objectNamed(new QGroupBox(QStringLiteral(" Document properties "), this), "Frame1");
  auto *grid = new QGridLayout(frame);
  chkAutoUseYourName = objectNamed(new QCheckBox(QStringLiteral("Auto use your name"), frame), "chkAutoUseYourName");
  chkAutoUseFileName = objectNamed(new QCheckBox(QStringLiteral("Auto use file name"), frame), "chkAutoUseFileName");
  grid->addWidget(chkAutoUseYourName, 0, 0);
  grid->addWidget(chkAutoUseFileName, 0, 1);
  auto line = [&](const char *name, const QString &label, int row) {
    grid->addWidget(new QLabel(label, frame), row, 0);
    auto *box = objectNamed(new QLineEdit(frame), name);
    grid->addWidget(box, row, 1);
    return box;
  };
  txtYourUserName = line("txtYourUserName", QStringLiteral("Your name"), 1);
  Text_Title = line("Text_Title", QStringLiteral("Title"), 2);
  Text_Subject = line("Text_Subject", QStringLiteral("Subject"), 3);
  Text_Author = line("Text_Author", QStringLiteral("Author"), 4);
  Text_Keywords = line("Text_Keywords", QStringLiteral("Keywords (separated by commas)"), 5);
  Text_CreationDate = line("Text_CreationDate", QStringLiteral("Creation date"), 6);
  Text_ModDate = line("Text_ModDate", QStringLiteral("Modification date"), 7);
  Text_CreationDate->setReadOnly(true);
  Text_ModDate->setReadOnly(true);
  layout->addWidget(frame, 0, 0, 1, 3);
  auto button = [this](const char *name, const QString &caption, std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    return b;
  };
  cmdLanguage = button("cmdLanguage", QStringLiteral("&Language"), [] {
    if (G().frame) G().frame->RunDocumentCommand(QStringLiteral("mnuSetLanguage_Clack"));
  });
  cmdSave = button("cmdSave", QStringLiteral("&Save"), [this] { Save(); });
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"), [this] { reject(); });
  layout->addWidget(cmdLanguage, 1, 0);
  layout->addWidget(cmdSave, 1, 1);
  layout->addWidget(cmdCancel, 1, 2);

  const ScribeSettings &s = G().settings;
  chkAutoUseYourName->setChecked(s.number(kAutoYourNameLine) == 1);
  chkAutoUseFileName->setChecked(s.number(kAutoFileNameLine) == 1);
  txtYourUserName->setText(s.text(kYourNameLine));
  if (DocumentWindowBase *w = ActiveDocument()) {
    const QString caption = w->caption();
    fileName_ = caption.mid(std::max(caption.lastIndexOf(QLatin1Char('/')), caption.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (const DocumentSlot *slot = SlotOf(w)) {
      Text_Title->setText(slot->Title);
      Text_Subject->setText(slot->Subject);
      Text_Author->setText(slot->Author);
      Text_Keywords->setText(QString(slot->Keywords).replace(QLatin1Char('\t'), QLatin1Char(',')));
      Text_ModDate->setText(slot->Modified.isValid() ? slot->Modified.toString(Qt::TextDate) : QString());
      Text_CreationDate->setText(slot->Created.isValid() ? slot->Created.toString(Qt::TextDate) : QString());
    }
  }
  if (chkAutoUseFileName->isChecked()) Text_Title->setText(fileName_);
  if (chkAutoUseYourName->isChecked()) Text_Author->setText(txtYourUserName->text());
  connect(chkAutoUseFileName, &QCheckBox::clicked, this, [this](bool on) { Text_Title->setText(on ? fileName_ : QString()); });
  connect(chkAutoUseYourName, &QCheckBox::clicked, this,
          [this](bool on) { Text_Author->setText(on ? txtYourUserName->text() : QString()); });
  resize(560, sizeHint().height());
  ApplyWindowStyle(this);
}

void frmTextProperties::showModal(QWidget *parent) {
  frmTextProperties window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmTextProperties::Save() {
  if (DocumentWindowBase *w = ActiveDocument()) {
    if (DocumentSlot *slot = SlotOf(w)) {
      slot->Title = Text_Title->text();
      slot->Subject = Text_Subject->text();
      slot->Author = Text_Author->text();
      slot->Keywords = Text_Keywords->text();
    }
  }
  ScribeSettings &s = G().settings;
  s.set(kAutoYourNameLine, chkAutoUseYourName->isChecked() ? 1 : 0);
  s.set(kAutoFileNameLine, chkAutoUseFileName->isChecked() ? 1 : 0);
  s.set(kYourNameLine, txtYourUserName->text());
  accept();
}

}  // namespace vh::scribe

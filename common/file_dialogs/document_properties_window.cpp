#include "common/file_dialogs/document_properties_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/text_helpers.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

// The text control's load and save attributes of the properties.
enum : int { kTitle = 6, kAuthor = 41, kCreated = 42, kKeywords = 43, kModified = 44, kSubject = 45 };

QString dateText(const QDateTime &t) { return t.isValid() ? t.toString(Qt::TextDate) : QString(); }

// Loads `path` in the kind of its name; the control's own complaint goes
// into `error`.
bool loadInto(TextControl &control, const QString &path, int format, QString &error) {
  QString said;
  auto c = QObject::connect(&control, &TextControl::Error, [&said](int, const QString &d) { said = d; });
  const bool ok = control.load(path, format);
  QObject::disconnect(c);
  if (ok && said.isEmpty()) return true;
  error = said.isEmpty() ? QStringLiteral("The file cannot be read.") : said;
  return false;
}

}  // namespace

bool readFileProperties(const QString &path, FileProperties &out, QString &error) {
  if (!QFileInfo(path).isFile()) {
    error = QStringLiteral("This file does not exist.");
    return false;
  }
  const int format = TextFormatFromExtension(path);
  TextControl control;
  if (!loadInto(control, path, format, error)) return false;
  out.properties.title = control.documentInfo(kTitle);
  out.properties.subject = control.documentInfo(kSubject);
  out.properties.author = control.documentInfo(kAuthor);
  out.properties.keywords = control.documentInfo(kKeywords).replace(QLatin1Char('\t'), QLatin1Char(','));
  out.properties.created = QDateTime::fromString(control.documentInfo(kCreated), Qt::ISODate);
  out.properties.modified = QDateTime::fromString(control.documentInfo(kModified), Qt::ISODate);
  // Only rich text keeps its properties and comes back byte for byte.
  out.writable = format == textformat::Rtf && writesBackAsRead(control, path, format);
  return true;
}

bool writeFileProperties(const QString &path, const DocumentProperties &properties, QString &error) {
  const int format = TextFormatFromExtension(path);
  TextControl control;
  if (!loadInto(control, path, format, error)) return false;
  if (format != textformat::Rtf || !writesBackAsRead(control, path, format)) {
    error = QStringLiteral("The file would not be written back as it is, so it is left unchanged.");
    return false;
  }
  control.setDocumentInfo(kTitle, properties.title);
  control.setDocumentInfo(kSubject, properties.subject);
  control.setDocumentInfo(kAuthor, properties.author);
  control.setDocumentInfo(kKeywords, properties.keywords);
  QString said;
  auto c = QObject::connect(&control, &TextControl::Error, [&said](int, const QString &d) { said = d; });
  const bool ok = control.save(path, format);
  QObject::disconnect(c);
  if (ok) return true;
  error = said.isEmpty() ? QStringLiteral("The file cannot be written.") : said;
  return false;
}

frmTextProperties::frmTextProperties(DocumentPropertiesForm form, QWidget *parent)
    : QDialog(parent), form_(std::move(form)) {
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
  if (!form_.note.isEmpty()) {
    auto *note = objectNamed(new QLabel(form_.note, frame), "lblNote");
    note->setWordWrap(true);
    grid->addWidget(note, 8, 0, 1, 2);
  }
  layout->addWidget(frame, 0, 0, 1, 3);
  auto button = [this](const char *name, const QString &caption, std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    return b;
  };
  cmdLanguage = button("cmdLanguage", QStringLiteral("&Language"), [this] {
    if (form_.language) form_.language();
  });
  cmdSave = button("cmdSave", QStringLiteral("&Save"), [this] { Save(); });
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"), [this] { reject(); });
  cmdLanguage->setVisible(bool(form_.language));
  cmdSave->setEnabled(bool(form_.save));
  layout->addWidget(cmdLanguage, 1, 0);
  layout->addWidget(cmdSave, 1, 1);
  layout->addWidget(cmdCancel, 1, 2);

  chkAutoUseYourName->setChecked(form_.autoYourName);
  chkAutoUseFileName->setChecked(form_.autoFileName);
  txtYourUserName->setText(form_.yourName);
  const DocumentProperties &p = form_.properties;
  Text_Title->setText(p.title);
  Text_Subject->setText(p.subject);
  Text_Author->setText(p.author);
  Text_Keywords->setText(QString(p.keywords).replace(QLatin1Char('\t'), QLatin1Char(',')));
  Text_ModDate->setText(dateText(p.modified));
  Text_CreationDate->setText(dateText(p.created));
  if (chkAutoUseFileName->isChecked()) Text_Title->setText(form_.fileName);
  if (chkAutoUseYourName->isChecked()) Text_Author->setText(txtYourUserName->text());
  connect(chkAutoUseFileName, &QCheckBox::clicked, this,
          [this](bool on) { Text_Title->setText(on ? form_.fileName : QString()); });
  connect(chkAutoUseYourName, &QCheckBox::clicked, this,
          [this](bool on) { Text_Author->setText(on ? txtYourUserName->text() : QString()); });
  resize(560, sizeHint().height());
  ApplyWindowStyle(this);
}

void frmTextProperties::showModal(DocumentPropertiesForm form, QWidget *parent) {
  frmTextProperties window(std::move(form), parent ? parent : Host::current().mainWindow());
  runModal(window);
}

DocumentPropertiesForm frmTextProperties::current() const {
  DocumentPropertiesForm f = form_;
  f.properties.title = Text_Title->text();
  f.properties.subject = Text_Subject->text();
  f.properties.author = Text_Author->text();
  f.properties.keywords = Text_Keywords->text();
  f.yourName = txtYourUserName->text();
  f.autoYourName = chkAutoUseYourName->isChecked();
  f.autoFileName = chkAutoUseFileName->isChecked();
  return f;
}

void frmTextProperties::Save() {
  if (!form_.save) return;
  if (form_.save(current())) accept();
}

}  // namespace vh

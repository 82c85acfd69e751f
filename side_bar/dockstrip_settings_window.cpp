#include "side_bar/dockstrip_settings_window.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "side_bar/dockstrip_settings.h"

namespace vh::dockstrip {

frmSettings::frmSettings(PositionalSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmSettings"));
  setWindowTitle(QStringLiteral("Settings"));
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  auto *frame = new QGroupBox(this);
  auto *grid = new QGridLayout(frame);
  QFont boxFont(QStringLiteral("Calibri"));
  boxFont.setPointSizeF(11.25);
  const auto box = [&](const char *name, int line) {
    auto *edit = objectNamed(new QLineEdit(settings_.text(line), frame), name);
    edit->setFrame(false);
    edit->setFont(boxFont);
    return edit;
  };
  const auto picker = [&](const char *name) {
    auto *b = objectNamed(new QPushButton(frame), name);
    b->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    return b;
  };
  txtAddressFile = box("txtAddressFile", line::AddressesFile);
  txtDeadlinesFile = box("txtDeadlinesFile", line::DeadlinesFile);
  txtWebLinksList = box("txtWebLinksList", line::WebsiteListFile);
  txtWebInterfaceURL = box("txtWebInterfaceURL", line::WebmailAddress);
  cmdAddress = picker("cmdAddress");
  cmdDeadlines = picker("cmdDeadlines");
  cmdWebList = picker("cmdWebList");
  int row = 0;
  const auto addRow = [&](const QString &caption, QLineEdit *edit, QPushButton *button) {
    grid->addWidget(new QLabel(caption, frame), row++, 0, 1, 2);
    grid->addWidget(edit, row, 0);
    if (button) grid->addWidget(button, row, 1);
    ++row;
  };
  addRow(QStringLiteral("Your addresses file"), txtAddressFile, cmdAddress);
  addRow(QStringLiteral("Your deadlines file"), txtDeadlinesFile, cmdDeadlines);
  addRow(QStringLiteral("Your list of websites"), txtWebLinksList, cmdWebList);
  addRow(QStringLiteral("Webmail  interface:"), txtWebInterfaceURL, nullptr);
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  auto *outer = new QVBoxLayout(this);
  outer->addWidget(frame);
  outer->addWidget(cmdOk, 0, Qt::AlignRight);
  resize(twipsToPixels(10230), sizeHint().height());

  connect(txtWebInterfaceURL, &QLineEdit::textChanged, this,
          [this](const QString &t) { settings_.setValue(line::WebmailAddress, t); });
  connect(cmdDeadlines, &QPushButton::clicked, this, [this] {
    choose(line::DeadlinesFile, txtDeadlinesFile, QStringLiteral("Get deadlines file"), QStringLiteral("All files (*.*)|*.*"));
  });
  connect(cmdAddress, &QPushButton::clicked, this, [this] {
    choose(line::AddressesFile, txtAddressFile, QStringLiteral("Get list of addresses"), QStringLiteral("All files (*.*)|*.*"));
  });
  connect(cmdWebList, &QPushButton::clicked, this, [this] {
    choose(line::WebsiteListFile, txtWebLinksList, QStringLiteral("Get list of websites"),
           QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*"));
  });
  connect(cmdOk, &QPushButton::clicked, this, &frmSettings::cmdOk_Click);
}

void frmSettings::choose(int line, QLineEdit *box, const QString &title, const QString &filter) {
  FileDialogRequest r;
  r.title = title;
  r.filters = dialogFilters(filter);
  const std::optional<QString> chosen = ChooseSettingsPath(r);
  if (!chosen || chosen->isEmpty()) return;
  settings_.setValue(line, *chosen);
  box->setText(*chosen);
}

void frmSettings::cmdOk_Click() {
  // A line break would move every later line of the settings file.
  const auto oneLine = [](const QString &t) { return QString(t).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); };
  settings_.setValue(line::DeadlinesFile, oneLine(txtDeadlinesFile->text()));
  settings_.setValue(line::AddressesFile, oneLine(txtAddressFile->text()));
  settings_.setValue(line::WebmailAddress, oneLine(txtWebInterfaceURL->text()));
  settings_.setValue(line::WebsiteListFile, oneLine(txtWebLinksList->text()));
  accept();
}

void frmSettings::showModal(PositionalSettings &settings, QWidget *parent) {
  frmSettings window(settings, parent);
  runModal(window);
}

}  // namespace vh::dockstrip

#include "common/text_windows/key_press_strings_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "common/core/control_helpers.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

QString role(const char *name, int n) { return QLatin1String(name) + QString::number(n + 1); }

}  // namespace

frmCtrlRet::frmCtrlRet(QWidget *parent, const KeyStringsForm &form) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCtrlRet"));
  setWindowTitle(QStringLiteral("Strings for various key presses"));
  static const char *labels[3] = {"Ctrl-Shift+Return", "Alt+Return", "Alt-Shift+Return"};
  static const char *fontNames[3] = {"cmdFontSizeCSR", "cmdFontSizeAR", "cmdFontSizeASR"};
  static const char *colourNames[3] = {"cmdForeCSR", "cmdForeAR", "cmdForeASR"};
  static const char *backNames[3] = {"cmdBackCSR", "cmdBackAR", "cmdBackASR"};
  strings_ = std::clamp(form.strings, 1, 3);
  auto *grid = new QGridLayout(this);
  Host &h = Host::current();
  const bool backgrounds = form.styles && h.hasSetting(QStringLiteral("ReturnBackColour1"));
  for (int n = 0; n < strings_; ++n) {
    grid->addWidget(new QLabel(QLatin1String(labels[n]), this), n, 0);
    txtText[n] = objectNamed(new QLineEdit(h.setting(role("ReturnText", n)).toString(), this), ("txtText" + std::to_string(n + 1)).c_str());
    txtText[n]->setMinimumWidth(260);
    grid->addWidget(txtText[n], n, 1);
    if (!form.styles) continue;
    cmdFontSize[n] = objectNamed(new QPushButton(QStringLiteral("Font"), this), fontNames[n]);
    cmdFore[n] = objectNamed(new QPushButton(QStringLiteral("Colour"), this), colourNames[n]);
    for (QPushButton *b : {cmdFontSize[n], cmdFore[n]}) b->setAutoDefault(false);
    grid->addWidget(cmdFontSize[n], n, 2);
    grid->addWidget(cmdFore[n], n, 3);
    connect(cmdFontSize[n], &QPushButton::clicked, this, [this, n] { ChooseFont(n); });
    connect(cmdFore[n], &QPushButton::clicked, this, [this, n] { ChooseColour(n); });
    if (backgrounds) {
      cmdBack[n] = objectNamed(new QPushButton(QStringLiteral("Background"), this), backNames[n]);
      cmdBack[n]->setAutoDefault(false);
      grid->addWidget(cmdBack[n], n, 4);
      connect(cmdBack[n], &QPushButton::clicked, this, [this, n] { ChooseBackColour(n); });
    }
    showStyle(n);
  }
  grid->addWidget(new QLabel(QStringLiteral("N.B.: Only use ASCII characters in strings."), this), strings_, 0, 1,
                  form.styles ? 3 : 2);
  cmdOK = objectNamed(new QPushButton(form.keepCaption, this), "cmdOK");
  cmdOK->setDefault(true);
  // Without style buttons the note takes the row, the button the next.
  if (form.styles)
    grid->addWidget(cmdOK, strings_, backgrounds ? 4 : 3);
  else
    grid->addWidget(cmdOK, strings_ + 1, 1, Qt::AlignRight);
  connect(cmdOK, &QPushButton::clicked, this, &frmCtrlRet::Ok);
  ApplyUserFontToControls(this, 0);
  // A text without a style of its own keeps the window's font.
  if (form.styles)
    for (int n = 0; n < strings_; ++n) showStyle(n);
  ApplyWindowStyle(this);
}

void frmCtrlRet::showModal(QWidget *parent, const KeyStringsForm &form) {
  frmCtrlRet window(parent, form);
  runModal(window);
}

void frmCtrlRet::showStyle(int n) {
  const Host &h = Host::current();
  QFont font = txtText[n]->font();
  const QString name = h.setting(role("ReturnFontName", n)).toString();
  const int size = h.setting(role("ReturnFontSize", n), 0).toInt();
  if (!name.isEmpty()) font.setFamily(name);
  if (size > 0) font.setPointSize(size);
  txtText[n]->setFont(font);
  QPalette p = txtText[n]->palette();
  p.setColor(QPalette::Text, colourFromValue(long(h.setting(role("ReturnColour", n), 0).toLongLong())));
  if (cmdBack[n]) {
    // 0, the value of a line never written, is the box's own background.
    const qint64 back = h.setting(role("ReturnBackColour", n), 0).toLongLong();
    p.setColor(QPalette::Base, back > 0 ? colourFromValue(long(back)) : palette().color(QPalette::Base));
  }
  txtText[n]->setPalette(p);
}

void frmCtrlRet::ChooseFont(int n) {
  Host &h = Host::current();
  const std::optional<FontSetting> chosen = ChooseFontSetting(
      this, {h.setting(role("ReturnFontName", n)).toString(), h.setting(role("ReturnFontSize", n), 0).toInt(), false});
  if (!chosen || chosen->name.isEmpty()) return;
  h.setSetting(role("ReturnFontName", n), chosen->name);
  h.setSetting(role("ReturnFontSize", n), chosen->size);
  showStyle(n);
}

void frmCtrlRet::ChooseColour(int n) { chooseRowColour("ReturnColour", n); }

void frmCtrlRet::ChooseBackColour(int n) { chooseRowColour("ReturnBackColour", n); }

void frmCtrlRet::chooseRowColour(const char *roleName, int n) {
  Host &h = Host::current();
  const long chosen = PickColour(this, true, long(h.setting(role(roleName, n), 0).toLongLong()));
  // Black is a colour like any other; only a cancel changes nothing.
  if (chosen < 0) return;
  h.setSetting(role(roleName, n), qint64(chosen));
  showStyle(n);
}

void frmCtrlRet::Ok() {
  Host &h = Host::current();
  // The strings live in an ANSI settings file: a character it cannot hold
  // would come back as "?", so the texts are kept only when all can.
  static const char *const keys[3] = {"Ctrl-Shift+Return", "Alt+Return", "Alt-Shift+Return"};
  for (int n = 0; n < strings_; ++n)
    if (!ansiCanHold(txtText[n]->text())) {
      msgBox(QStringLiteral("The string for ") + QLatin1String(keys[n]) +
                 QStringLiteral(" has characters outside the Windows character set:\r\n\r\n") + txtText[n]->text() +
                 QStringLiteral("\r\n\r\nUse ASCII characters; the strings stay as they were."),
             mb::OkOnly | mb::Exclamation, QString(), this);
      txtText[n]->setFocus();
      return;
    }
  for (int n = 0; n < strings_; ++n) h.setSetting(role("ReturnText", n), txtText[n]->text());
  accept();
}

KeyString keyStringFromSettings(int which) {
  Host &h = Host::current();
  const auto role = [which](const char *name) -> QString {
    return QLatin1String(name) + QString::number(std::clamp(which, 1, 3));
  };
  KeyString s;
  s.text = h.setting(role("ReturnText")).toString();
  s.fore = long(h.setting(role("ReturnColour"), 0).toLongLong());
  // 0, the value of a line never written, is no background of its own:
  // never a black one under black text.
  const long back = long(h.setting(role("ReturnBackColour"), 0).toLongLong());
  s.back = back > 0 ? back : -1;
  s.fontName = h.setting(role("ReturnFontName")).toString();
  s.fontSize = h.setting(role("ReturnFontSize"), 0).toDouble();
  return s;
}

void TypeKeyString(TextControl &t, const KeyString &s) {
  const int at = t.selStart();
  const long back = t.textBkColor(), fore = t.foreColor();
  const QString font = t.fontName();
  const double size = t.fontSize();
  t.setSelText(s.text);
  t.setSelStart(at);
  t.setSelLength(int(s.text.size()));
  if (!s.text.isEmpty()) {
    t.setTextBkColor(s.back);
    if (s.fore >= 0) t.setForeColor(s.fore);
    if (!s.fontName.isEmpty()) t.setFontName(s.fontName);
    if (s.fontSize > 0) t.setFontSize(s.fontSize);
  }
  t.setSelStart(at + int(s.text.size()));
  t.setSelLength(0);
  // What is typed next looks as the text did before the string.
  t.setTextBkColor(back);
  if (fore >= 0) t.setForeColor(fore);
  if (!font.isEmpty()) t.setFontName(font);
  if (size > 0) t.setFontSize(size);
  t.setSelText(QStringLiteral("\r\n"));
}

}  // namespace vh

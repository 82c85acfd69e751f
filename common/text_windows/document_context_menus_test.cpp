#include "common/text_windows/document_context_menus.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/core/host.h"

namespace vh {
namespace {

TEST(DocumentContextMenus, TheTwoMenusCarryTheirCodesAndCommands) {
  int files = 0, codes = 0;
  for (const ContextMenuEntry &e : fileContextMenuEntries()) {
    files += QLatin1String(e.group) == QLatin1String("Files");
    codes += e.code > 0;
    EXPECT_TRUE(e.code > 0 || e.command) << e.caption;
  }
  EXPECT_EQ(files, 7);
  EXPECT_EQ(codes, 12);
  QStringList chosen, run;
  QWidget parent;
  QMenu *menu = frmOptions::buildMenu(true, &parent, [&](int c) { chosen << QString::number(c); },
                                      [&](const QString &c) { run << c; });
  EXPECT_EQ(menu->title(), QStringLiteral("SelOptions"));
  Host::current().setValue(QStringLiteral("ContextMenuChoice"), 0);
  menu->findChild<QAction *>(QStringLiteral("popup_1_15"))->trigger();
  EXPECT_EQ(Host::current().value(QStringLiteral("ContextMenuChoice")).toInt(), 15);
  menu->findChild<QAction *>(QStringLiteral("popup_1_MenuTools_CalcOptions"))->trigger();
  EXPECT_EQ(chosen, QStringList{"15"});
  EXPECT_EQ(run, QStringList{"MenuTools_CalcOptions"});
}

TEST(DocumentContextMenus, LoadFileFollowsNamesButNeverPrograms) {
  QTemporaryDir dir;
  auto make = [&dir](const QString &name, bool executable) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  };
  make(QStringLiteral("letter.txt"), false);
  make(QStringLiteral("setup.exe"), false);
  make(QStringLiteral("run.sh"), false);
  make(QStringLiteral("tool"), true);
  const struct {
    QString selection;
    FollowTarget::Kind kind;
  } cases[] = {
      {QStringLiteral("letter.txt"), FollowTarget::File},
      {QStringLiteral("  \"letter.txt\"  "), FollowTarget::File},
      {dir.filePath(QStringLiteral("letter.txt")), FollowTarget::File},
      {QStringLiteral("setup.exe"), FollowTarget::Program},
      {QStringLiteral("run.sh"), FollowTarget::Program},
      {QStringLiteral("tool"), FollowTarget::Program},
      {QStringLiteral("https://example.org/a?b=c"), FollowTarget::WebAddress},
      {QStringLiteral("www.example.org"), FollowTarget::WebAddress},
      {QStringLiteral("http://a b"), FollowTarget::Nothing},
      {QStringLiteral("missing.txt"), FollowTarget::Nothing},
      {QString(), FollowTarget::Nothing},
      {QStringLiteral("letter.txt\r\nsecond line"), FollowTarget::File},
  };
  for (const auto &c : cases)
    EXPECT_EQ(followTargetOf(c.selection, dir.path()).kind, c.kind) << c.selection.toStdString();
}

}  // namespace
}  // namespace vh

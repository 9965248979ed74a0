// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/desktop_opener.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <optional>

#include "opener_scripts.h"

namespace helixia::testing {
namespace {

const QUrl kPage = QUrl::fromLocalFile("/usr/share/doc/a page; $(touch x) & more.html");

// Opens the page with that opener and waits until it reports its end.
std::optional<bool> OpenedWith(const QString& program) {
  DesktopOpener opener(program);
  std::optional<bool> opened;
  opener.Open(kPage, [&opened](bool result) { opened = result; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return opened.has_value(); }, 10000)) << "no end reported";
  return opened;
}

TEST(DesktopOpener, ReportsWhetherTheOpenerStartedAndEndedWithStatusZero) {
  OpenerScripts scripts;
  EXPECT_EQ(OpenedWith(scripts.Write("shows", "exit 0")), true);
  EXPECT_EQ(OpenedWith(scripts.Write("no-method", "echo 'no method available' >&2\nexit 3")),
            false);
  EXPECT_EQ(OpenedWith(scripts.Write("killed", "kill -9 $$")), false);
  EXPECT_EQ(OpenedWith(scripts.Path("missing")), false);
}

TEST(DesktopOpener, HandsTheAddressAsItsOnlyArgumentWithoutAShell) {
  OpenerScripts scripts;
  const QString program = scripts.Write("records", R"(printf '%s\n' "$#" "$1" > "$0.args")");
  ASSERT_EQ(OpenedWith(program), true);
  QFile arguments(program + ".args");
  ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = arguments.readAll().split('\n');
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(QUrl::fromEncoded(lines[1]), kPage) << lines[1].toStdString();
  EXPECT_FALSE(QFile::exists(QDir::current().filePath("x"))) << "nothing ran in a shell";
}

TEST(DesktopOpener, ReturnsAtOnceWhileTheOpenerRuns) {
  OpenerScripts scripts;
  // Waits up to 10 s for the go-ahead file beside it.
  const QString program = scripts.Write(
      "waits",
      R"(i=0; while [ ! -e "$0.go" ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i+1)); done)");
  DesktopOpener opener(program);
  std::optional<bool> opened;
  opener.Open(kPage, [&opened](bool result) { opened = result; });
  QTest::qWait(50);
  EXPECT_FALSE(opened.has_value()) << "the opener had not ended yet";
  QFile go(program + ".go");
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  EXPECT_TRUE(QTest::qWaitFor([&] { return opened.has_value(); }, 10000));
  EXPECT_EQ(opened, true);
}

TEST(DesktopOpener, AnOpenerStillRunningAtTheEndIsStoppedAndReportsNothing) {
  OpenerScripts scripts;
  const QString program = scripts.Write("lingers", "exec sleep 30");
  bool reported = false;
  {
    DesktopOpener opener(program);
    opener.Open(kPage, [&reported](bool) { reported = true; });
    QTest::qWait(50);
  }
  QTest::qWait(50);
  EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace helixia::testing

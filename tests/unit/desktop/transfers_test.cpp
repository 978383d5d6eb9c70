// Transfers with real servers on this machine.
#include "unit/desktop/transfersTest.h"
#include "unit/support/processorTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

namespace
{
const QList<int> AllStates{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};

TEST_F(TransfersTest, GetAPage)
{
    serveWeb();
    write("a b.htm", "<p>a");
    const Watcher &got = get(webAddress("/a b.htm"));
    EXPECT_EQ(got.end.failure, QString());
    EXPECT_EQ(got.end.body, QByteArray("<p>a"));
    EXPECT_EQ(got.end.ResponseCode, 200);
    EXPECT_EQ(got.end.ResponseInfo, q("OK"));
    EXPECT_EQ(got.states, AllStates);
}

TEST_F(TransfersTest, GetAPageByFtp)
{
    serveFtp();
    write("a.htm", "<p>a");
    EXPECT_EQ(get(q("ftp://anna:secret@127.0.0.1:%1/a.htm").arg(ftp->port())).end.body, QByteArray("<p>a"));
    const Watcher &none = get(q("ftp://anna:secret@127.0.0.1:%1/none.htm").arg(ftp->port()));
    EXPECT_EQ(none.end.failure, QString());
    EXPECT_EQ(none.end.ResponseCode, 550);
    EXPECT_TRUE(none.end.body.isEmpty());
    EXPECT_NE(get(q("ftp://anna:wrong@127.0.0.1:%1/a.htm").arg(ftp->port())).end.failure, QString());
}

TEST_F(TransfersTest, GetAPageByTheOtherProtocolOfAddresses)
{
    QString reason;
    web = TestServer::start(q("web.py"), {folder(), q("--six")}, reason);
    if (!web)
        GTEST_SKIP() << "this machine has no IPv6: " << reason.toStdString();
    write("a.htm", "six");
    EXPECT_EQ(get(q("http://[::1]:%1/a.htm").arg(web->port())).end.body, QByteArray("six"));
}

TEST_F(TransfersTest, TellTheServersNo)
{
    serveWeb();
    write("teapot.htm.answer", "418 I am a teapot\r\nContent-Type: text/html; charset=\"ISO-8859-2\"\r\n\r\ntea");
    const Watcher &got = get(webAddress("/teapot.htm"));
    EXPECT_EQ(got.end.failure, QString());
    EXPECT_EQ(got.end.ResponseCode, 418);
    EXPECT_EQ(got.end.ResponseInfo, q("I am a teapot"));
    EXPECT_EQ(got.end.charset, q("iso-8859-2"));
}

TEST_F(TransfersTest, FollowTenRedirectionsAndNoMore)
{
    serveWeb();
    write("r10.htm", "there");
    for (int i = 0; i < 10; ++i)
        write(qPrintable(q("r%1.htm.answer").arg(i)), q("302 Found\r\nLocation: /r%1.htm\r\n\r\n").arg(i + 1).toUtf8());
    EXPECT_EQ(get(webAddress("/r0.htm")).end.body, QByteArray("there"));
    write("first.htm.answer", "302 Found\r\nLocation: /r0.htm\r\n\r\n");
    EXPECT_EQ(get(webAddress("/first.htm")).end.failure,
              q("The server leads from one address to the next without an end."));
}

TEST_F(TransfersTest, AreNeverLedToAnotherKindOfAddress)
{
    serveWeb();
    write("secret.txt", "mine");
    for (const QString &target : {q("file://") + folder() + q("/secret.txt"), q("ftp://127.0.0.1/x"),
                                  q("sftp://127.0.0.1/x"), q("dict://127.0.0.1/x")}) {
        write("r.htm.answer", q("302 Found\r\nLocation: %1\r\n\r\n").arg(target).toUtf8());
        const Watcher &got = get(webAddress("/r.htm"));
        EXPECT_EQ(got.end.failure, q("The server leads to an address of another kind, which is not gone to."));
        EXPECT_TRUE(got.end.body.isEmpty());
    }
}

TEST_F(TransfersTest, BeginOnlyWithAnAddressTheyCanGoTo)
{
    Watcher nobody;
    for (const char *none : {"", "http://", "file:///etc/passwd", "gopher://127.0.0.1/", "javascript:x"}) {
        const StartedTransfer started = transfers.start({.url = q(none)}, nobody);
        EXPECT_FALSE(started.transfer) << none;
        EXPECT_FALSE(started.failure.isEmpty()) << none;
    }
}

TEST_F(TransfersTest, StayOnThisMachineWhereTheyAreTold)
{
    EXPECT_EQ(get(q("http://192.0.2.1/")).end.failure, q("The name of the server could not be found."));
    EXPECT_EQ(get(q("http://example.org/")).end.failure, q("The name of the server could not be found."));
}

TEST_F(TransfersTest, TellWhereNobodyIsThere)
{
    serveWeb();
    const QString address = webAddress("/");
    web.reset();
    const Watcher &got = get(address);
    EXPECT_EQ(got.end.failure, q("The server could not be reached."));
    EXPECT_EQ(got.end.ResponseCode, 7);
    EXPECT_EQ(got.end.ResponseInfo, got.end.failure);
    EXPECT_EQ(got.states.last(), 11);
}

TEST_F(TransfersTest, TellWhereTheServerGoesDown)
{
    serveWeb();
    write("big.htm", QByteArray(100'000, 'x'));
    ASSERT_TRUE(web->tell(q("cut 5000")));
    EXPECT_EQ(get(webAddress("/big.htm")).end.failure, q("The connection broke off before everything had arrived."));
}

TEST_F(TransfersTest, LosePatience)
{
    serveWeb();
    write("a.htm", "a");
    ASSERT_TRUE(web->tell(q("slowly 5000")));
    QElapsedTimer time;
    time.start();
    const Watcher &got = run({.url = webAddress("/a.htm"), .patience = 1});
    EXPECT_EQ(got.end.failure, q("The server did not answer in time."));
    EXPECT_GE(time.elapsed(), 1000);
    EXPECT_LT(time.elapsed(), 3500);
}

TEST_F(TransfersTest, LosePatienceWithAnFtpServerThatDoesNotGreet)
{
    serveFtp();
    ASSERT_TRUE(ftp->tell(q("slowly 5000")));
    TransferRequest request = put(ftpAddress("/a.htm"), "a");
    request.patience = 1;
    EXPECT_EQ(run(request).end.failure, q("The server did not answer in time."));
}

TEST_F(TransfersTest, StopAtTheMostTheyTake)
{
    serveWeb();
    write("endless.htm.answer", "200 OK\r\nX-Endless: yes\r\n\r\n" + QByteArray(1000, 'x'));
    EXPECT_EQ(get(webAddress("/endless.htm")).end.failure,
              q("It is larger than 64 MiB, which is more than can be opened."));
}

TEST_F(TransfersTest, LeaveTheWindowItsTurns)
{
    constexpr qsizetype Size = 50'000'000;
    serveWeb();
    write("large.htm", QByteArray(Size, 'x'));
    watcher = std::make_unique<Watcher>();
    const StartedTransfer started = transfers.start({.url = webAddress("/large.htm")}, *watcher);
    double before = processorMilliseconds();
    double longest = 0;
    QEventLoop loop;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const double now = processorMilliseconds();
        longest = std::max(longest, now - std::exchange(before, now));
        if (watcher->over)
            loop.quit();
    });
    turns.start(1);
    loop.exec();
    EXPECT_EQ(watcher->end.body.size(), Size);
    EXPECT_LT(longest, 20) << "milliseconds";
}

TEST_F(TransfersTest, AreBrokenOffWithTheirObject)
{
    serveWeb();
    write("a.htm", "a");
    ASSERT_TRUE(web->tell(q("slowly 300")));
    Watcher own;
    StartedTransfer started = transfers.start({.url = webAddress("/a.htm")}, own);
    QTest::qWait(100);
    const qsizetype told = own.states.size();
    started.transfer.reset();
    QTest::qWait(500);
    EXPECT_FALSE(own.over);
    EXPECT_EQ(own.states.size(), told);
}

TEST_F(TransfersTest, TellNothingBeforeTheirStartReturns)
{
    Watcher own;
    const StartedTransfer started = transfers.start({.url = q("http://127.0.0.1:1/")}, own);
    EXPECT_TRUE(own.states.isEmpty());
    EXPECT_FALSE(own.over);
}

TEST_F(TransfersTest, PutAPageByFtp)
{
    serveFtp();
    const Watcher &done = run(put(ftpAddress("/my page.htm"), "<p>new"));
    EXPECT_EQ(done.end.failure, QString());
    EXPECT_EQ(done.states, AllStates);
    EXPECT_EQ(names(), QStringList{q("my page.htm")});
    EXPECT_EQ(read("my page.htm"), QByteArray("<p>new"));
    run(put(ftpAddress("/my page.htm"), "<p>newer"));
    EXPECT_EQ(read("my page.htm"), QByteArray("<p>newer"));
    EXPECT_EQ(names().size(), 1);
    run(put(ftpAddress("/my page.htm"), ""));
    EXPECT_EQ(read("my page.htm"), QByteArray());
}

TEST_F(TransfersTest, PutAPageStraightWhereNobodyMayRename)
{
    serveFtp({q("no-rename")});
    write("a.htm", "old");
    const Watcher &done = run(put(ftpAddress("/a.htm"), "new"));
    EXPECT_EQ(done.end.failure, QString());
    EXPECT_EQ(done.states, AllStates);
    EXPECT_EQ(read("a.htm"), QByteArray("new"));
    EXPECT_EQ(names(), QStringList{q("a.htm")});
}

TEST_F(TransfersTest, PutAPageStraightWhereNobodyMayMakeNames)
{
    serveFtp({q("no-new-names")});
    write("a.htm", "old");
    EXPECT_EQ(run(put(ftpAddress("/a.htm"), "new")).end.failure, QString());
    EXPECT_EQ(read("a.htm"), QByteArray("new"));
}

TEST_F(TransfersTest, LeaveTheOldPageWhereTheNewOneDoesNotArrive)
{
    serveFtp();
    write("a.htm", "old");
    ASSERT_TRUE(ftp->tell(q("full 10")));
    const Watcher &full = run(put(ftpAddress("/a.htm"), QByteArray(1000, 'x')));
    EXPECT_EQ(full.end.failure, q("There is no room left on the server."));
    EXPECT_EQ(full.end.ResponseCode, 552);
    EXPECT_EQ(read("a.htm"), QByteArray("old"));
    EXPECT_EQ(names(), QStringList{q("a.htm")}); // and nothing beside it
    ASSERT_TRUE(ftp->tell(q("full")));
    ASSERT_TRUE(ftp->tell(q("cut 10")));
    EXPECT_NE(run(put(ftpAddress("/a.htm"), QByteArray(1000, 'x'))).end.failure, QString());
    EXPECT_EQ(read("a.htm"), QByteArray("old"));
}

TEST_F(TransfersTest, TellARefusedPassword)
{
    serveFtp();
    TransferRequest request = put(ftpAddress("/a.htm"), "a");
    request.password = q("wrong");
    const Watcher &done = run(request);
    EXPECT_EQ(done.end.ResponseCode, 530);
    EXPECT_EQ(done.end.failure, q("The server does not take this user name with this password."));
    EXPECT_FALSE(done.end.ResponseInfo.isEmpty());
    EXPECT_EQ(names(), QStringList());
}

TEST_F(TransfersTest, PutAPageByHttp)
{
    serveWeb();
    const Watcher &done = run(put(webAddress("/a.htm"), "<p>new"));
    EXPECT_EQ(done.end.failure, QString());
    EXPECT_EQ(done.end.ResponseCode, 201);
    EXPECT_EQ(done.states, AllStates);
    EXPECT_EQ(read("a.htm"), QByteArray("<p>new"));
    ASSERT_TRUE(web->tell(q("full 3")));
    const Watcher &full = run(put(webAddress("/a.htm"), "<p>newer"));
    EXPECT_EQ(full.end.ResponseCode, 507);
    EXPECT_EQ(full.end.failure, q("Insufficient Storage"));
    EXPECT_EQ(full.states.last(), 11);
    EXPECT_EQ(read("a.htm"), QByteArray("<p>new"));
}

TEST_F(TransfersTest, PutAPageByATemporaryNameWhereAWebServerRenames)
{
    serveWeb({q("moves")});
    write("my page.htm", "old");
    const Watcher &done = run(put(webAddress("/my page.htm"), "<p>new"));
    EXPECT_EQ(done.end.failure, QString());
    EXPECT_EQ(done.end.ResponseCode, 204); // of the renaming: there was a page of that name
    EXPECT_EQ(done.states, AllStates);
    EXPECT_EQ(read("my page.htm"), QByteArray("<p>new"));
    EXPECT_EQ(names(), QStringList{q("my page.htm")});
    ASSERT_TRUE(web->tell(q("full 3")));
    const Watcher &full = run(put(webAddress("/my page.htm"), "<p>newer"));
    EXPECT_EQ(full.end.ResponseCode, 507);
    EXPECT_EQ(full.end.failure, q("Insufficient Storage"));
    ASSERT_TRUE(web->tell(q("full")));
    ASSERT_TRUE(web->tell(q("cut 3")));
    EXPECT_NE(run(put(webAddress("/my page.htm"), QByteArray(100'000, 'x'))).end.failure, QString());
    EXPECT_EQ(read("my page.htm"), QByteArray("<p>new")); // whole, whatever came of the others
}

TEST_F(TransfersTest, PutAPageStraightWhereAWebServerRefusesToRename)
{
    serveWeb({q("moves"), q("refuses")});
    write("a.htm", "old");
    const Watcher &done = run(put(webAddress("/a.htm"), "new"));
    EXPECT_EQ(done.end.failure, QString());
    EXPECT_EQ(done.states, AllStates);
    EXPECT_EQ(read("a.htm"), QByteArray("new"));
    EXPECT_EQ(names(), QStringList{q("a.htm")}); // and nothing beside it
}

TEST_F(TransfersTest, TakeThePortOfTheAddressBeforeTheOther)
{
    serveFtp();
    TransferRequest request = put(ftpAddress("/a.htm"), "a");
    request.port = 1;
    EXPECT_EQ(run(request).end.failure, QString());
    request.url = q("127.0.0.1/b.htm");
    request.port = ftp->port();
    EXPECT_EQ(run(request).end.failure, QString());
    EXPECT_EQ(names(), (QStringList{q("a.htm"), q("b.htm")}));
}

TEST_F(TransfersTest, GoByANamedProxyForItsProtocolAlone)
{
    serveWeb();
    TransferRequest request = put(q("ftp://ftp.example.org/a.htm"), "by proxy");
    request.access = TransferRequest::Access::Named;
    request.proxy = q("ftp=127.0.0.1:%1").arg(web->port());
    EXPECT_EQ(run(request).end.failure, QString());
    EXPECT_EQ(read("a.htm"), QByteArray("by proxy"));
    request.url = q("http://example.org/b.htm");
    EXPECT_EQ(run(request).end.failure, q("The name of the server could not be found."));
    EXPECT_EQ(names(), QStringList{q("a.htm")});
}

TEST_F(TransfersTest, KeepSecretsOutOfWhatTheyTell)
{
    serveFtp();
    TransferRequest request = put(ftpAddress("/a.htm"), "a");
    request.password = q("Geheim7391");
    const Watcher &done = run(request);
    EXPECT_FALSE((done.end.failure + done.end.ResponseInfo).contains(q("Geheim7391")));
}

TEST_F(TransfersTest, LeaveNothingBehind)
{
    serveWeb();
    write("a.htm", "a");
    get(webAddress("/a.htm")); // what the first one sets up stays
    const auto open = [] { return QDir(q("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System).size(); };
    const auto threads = [] { return QDir(q("/proc/self/task")).entryList(QDir::Dirs).size(); };
    const auto openBefore = open();
    const auto threadsBefore = threads();
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(get(webAddress("/a.htm")).end.body, QByteArray("a"));
    QTest::qWait(50);
    EXPECT_EQ(open(), openBefore);
    EXPECT_EQ(threads(), threadsBefore);
}

TEST_F(TransfersTest, SayWhatIsMissingWithoutTheirModule)
{
    ModuleTransfers none({home.path()}, {});
    Watcher nobody;
    const StartedTransfer started = none.start({.url = q("http://127.0.0.1/")}, nobody);
    EXPECT_FALSE(started.transfer);
    EXPECT_EQ(started.failure, q("The program's part tagwrighter-transfers.so is not installed."));
}

TEST_F(TransfersTest, KnowTheirOwnMachineWithoutANetwork)
{
    for (const char *own : {"http://127.0.0.1:80/x", "http://localhost", "ftp://u:p@[::1]:21/", "127.0.0.1"})
        EXPECT_TRUE(transfers.isConnected(q(own))) << own;
}
} // namespace

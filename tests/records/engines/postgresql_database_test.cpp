#include "records/postgresql/postgresql_database.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine_cases.h"
#include "records/postgresql/postgresql_text.h"
#include "support/private_postgres.h"

namespace klv {
namespace {

using test::QueryRows;
using test::SharedPostgres;

struct PostgreSqlFixture : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(SharedPostgres().Error(), "");
        const std::string database = SharedPostgres().NewDatabase();
        ASSERT_NE(database, "") << SharedPostgres().Error();
        connection = SharedPostgres().Connection(database);
    }
    std::string connection;
};

TEST(PostgreSqlWhere, NamesServerAndDatabaseButNeverThePassword) {
    const struct {
        const char* connection;
        const char* where;
    } cases[] = {
        {"host=/tmp/lab user=klv password=s3cret dbname=results",
         "PostgreSQL database results on /tmp/lab"},
        {"postgresql://klv:s3cret@localhost:1/results?sslmode=disable",
         "PostgreSQL database results on localhost:1"},
        {"postgresql://", "PostgreSQL database (the user's) on the local server"},
        {"host=/tmp password='s3cret", "PostgreSQL (connection string not valid)"},
    };
    for (const auto& c : cases) {
        CPostgreSqlDatabase db(c.connection);
        EXPECT_EQ(db.Where(), c.where);
        EXPECT_EQ(db.Open().message.find("s3cret"), std::string::npos) << c.connection;
    }
}

TEST_F(PostgreSqlFixture, WhatCannotWorkUntilSomeoneActsIsRefusedAndADownServerUnavailable) {
    const std::string folder = SharedPostgres().Folder();
    const struct {
        std::string connection;
        DbResult::Kind kind;
    } cases[] = {
        {"host=" + folder + " dbname=results nonsense=1", DbResult::Refused},
        {"postgresql://[::1", DbResult::Refused},
        {SharedPostgres().Connection("no_such_database"), DbResult::Refused},
        {"host=" + folder + " user=no_such_role dbname=postgres", DbResult::Refused},
        {"host=" + folder + "/no_server_here user=klv dbname=postgres", DbResult::Unavailable},
    };
    for (const auto& c : cases) {
        CPostgreSqlDatabase db(c.connection);
        const DbResult opened = db.Open();
        EXPECT_EQ(opened.kind, c.kind) << c.connection << ": " << opened.message;
        EXPECT_NE(opened.message, "");
        // Without a connection nothing runs, and says so.
        EXPECT_EQ(db.Execute("SELECT 1").kind, DbResult::Unavailable);
    }
}

TEST(PostgreSqlConnect, AServerThatNeverAnswersTimesOutAsUnavailable) {
    // The kernel completes the handshake for a listening socket nobody accepts on.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    CPostgreSqlDatabase db("host=127.0.0.1 port=" + std::to_string(ntohs(address.sin_port)) +
                           " connect_timeout=2 user=klv");
    EXPECT_EQ(db.Open().kind, DbResult::Unavailable);
    ::close(listener);
}

// A loopback socket that takes the login and then never answers, as a server that vanished
// from the network or hangs would.
class SilentServer {
public:
    SilentServer() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_listener, 1);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~SilentServer() {
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }
    int Port() const { return m_port; }

private:
    void Serve() {
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return;
        char packet[1024];
        // The startup message; then authentication done and ready for a query.
        if (::read(client, packet, sizeof packet) > 0) {
            const char welcome[] = {'R', 0, 0, 0, 8, 0, 0, 0, 0, 'Z', 0, 0, 0, 5, 'I'};
            (void)!::write(client, welcome, sizeof welcome);
        }
        while (::read(client, packet, sizeof packet) > 0) {
        }
        ::close(client);
    }
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
};

TEST(PostgreSqlConnect, AServerSilentAfterTheLoginIsGivenUpAsUnavailable) {
    SilentServer server;
    CPostgreSqlDatabase db("host=127.0.0.1 port=" + std::to_string(server.Port()) +
                           " user=klv sslmode=disable gssencmode=disable");
    db.SetAnswerTimeout(std::chrono::milliseconds(1000));
    const DbResult opened = db.Open();
    EXPECT_EQ(opened.kind, DbResult::Unavailable);
    EXPECT_NE(opened.message.find("no answer within 1 s"), std::string::npos) << opened.message;
}

TEST_F(PostgreSqlFixture, AStatementOutlastingTheAnswerTimeIsGivenUpAndTheNextOpenWorks) {
    CPostgreSqlDatabase db(connection);
    ASSERT_TRUE(db.Open().ok());
    ASSERT_TRUE(db.Execute("CREATE TABLE t (k BIGINT)").ok());
    db.SetAnswerTimeout(std::chrono::milliseconds(300));
    ASSERT_TRUE(db.Begin().ok());
    EXPECT_EQ(db.Execute("INSERT INTO t SELECT 1 FROM pg_sleep(2)").kind, DbResult::Unavailable);
    EXPECT_EQ(db.Execute("SELECT 1").kind, DbResult::Unavailable);
    db.SetAnswerTimeout(std::chrono::seconds(30));
    ASSERT_TRUE(db.Open().ok());
    // The given-up transaction never commits.
    EXPECT_EQ(QueryRows(db, "SELECT count(*) FROM t"), (std::vector<DbRow>{{std::int64_t{0}}}));
}

TEST_F(PostgreSqlFixture, AServerStoppedAndStartedAgainIsUnavailableMeanwhileAndKeepsItsData) {
    CPostgreSqlDatabase db(connection);
    ASSERT_TRUE(db.Open().ok());
    ASSERT_TRUE(db.Execute("CREATE TABLE t (k BIGINT)").ok());
    ASSERT_TRUE(db.Execute("INSERT INTO t VALUES ($1)", {std::int64_t{1}}).ok());

    ASSERT_TRUE(SharedPostgres().Stop()) << SharedPostgres().Error();
    EXPECT_EQ(db.Execute("INSERT INTO t VALUES (2)").kind, DbResult::Unavailable);
    EXPECT_EQ(db.InsertRows("t", {"k"}, {{std::int64_t{2}}}).kind, DbResult::Unavailable);
    EXPECT_EQ(db.Open().kind, DbResult::Unavailable);
    ASSERT_TRUE(SharedPostgres().Start()) << SharedPostgres().Error();

    const DbResult reopened = db.Open();
    ASSERT_TRUE(reopened.ok()) << reopened.message;
    EXPECT_TRUE(db.Execute("INSERT INTO t VALUES (3)").ok());
    EXPECT_EQ(QueryRows(db, "SELECT k FROM t ORDER BY k"),
              (std::vector<DbRow>{{std::int64_t{1}}, {std::int64_t{3}}}));
}

TEST_F(PostgreSqlFixture, AFailedTransactionNeverCommitsAndNamesAreChecked) {
    CPostgreSqlDatabase db(connection);
    ASSERT_TRUE(db.Open().ok());
    ASSERT_TRUE(db.Execute("CREATE TABLE t (k BIGINT PRIMARY KEY)").ok());
    ASSERT_TRUE(db.Begin().ok());
    ASSERT_TRUE(db.Execute("INSERT INTO t VALUES (1)").ok());
    EXPECT_EQ(db.Execute("INSERT INTO t VALUES (1)").kind, DbResult::Failed);
    // The server turns this COMMIT into a rollback without an error of its own.
    EXPECT_EQ(db.Commit().kind, DbResult::Failed);
    EXPECT_EQ(QueryRows(db, "SELECT COUNT(*) FROM t"), (std::vector<DbRow>{{std::int64_t{0}}}));

    // The server cannot store a NUL in a text: refused whole rather than cut short.
    EXPECT_EQ(db.Execute("INSERT INTO t VALUES ($1)", {std::string("1\0"
                                                                   "2",
                                                                   3)})
                  .kind,
              DbResult::Failed);
    EXPECT_EQ(db.InsertRows("t", {"k"},
                            {{std::string("1\0"
                                          "2",
                                          3)}})
                  .kind,
              DbResult::Failed);
    for (const auto& [table, column] : {std::pair{"t; DROP TABLE t", "k"}, std::pair{"t", "k)"},
                                        std::pair{"", "k"}, std::pair{"1t", "k"}})
        EXPECT_EQ(db.InsertRows(table, {column}, {{std::int64_t{5}}}).kind, DbResult::Failed);
    EXPECT_EQ(QueryRows(db, "SELECT COUNT(*) FROM t"), (std::vector<DbRow>{{std::int64_t{0}}}));
}

TEST(PostgreSqlErrors, TheServersCodesSayWhetherTryingAgainCanHelp) {
    const struct {
        const char* message;
        const char* state;
        DbResult::Kind kind;
    } cases[] = {
        {"connection to server failed: FATAL:  3D000: database \"x\" does not exist", "3D000",
         DbResult::Refused},
        {"failed: SCHWERWIEGEND:  28P01: Passwort-Authentifizierung", "28P01", DbResult::Refused},
        {"failed: FATAL:  57P03: the database system is starting up", "57P03",
         DbResult::Unavailable},
        {"failed: FATAL:  53300: too many clients already", "53300", DbResult::Unavailable},
        {"could not connect: No such file or directory:  Is the server running", "",
         DbResult::Failed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SqlStateInMessage(c.message), c.state) << c.message;
        if (*c.state != '\0') {
            EXPECT_EQ(ClassifySqlState(c.state), c.kind) << c.state;
        }
    }
    for (const char* state : {"08006", "57P01", "40P01", "40001", "53100"})
        EXPECT_EQ(ClassifySqlState(state), DbResult::Unavailable) << state;
    for (const char* state : {"23505", "42601", "57014", "22021", "25P02"})
        EXPECT_EQ(ClassifySqlState(state), DbResult::Failed) << state;
}

}  // namespace
}  // namespace klv

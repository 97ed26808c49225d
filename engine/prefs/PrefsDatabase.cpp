#include "engine/prefs/PrefsDatabase.h"

#include "engine/core/Assert.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>

namespace engine {

namespace {

enum ValueKind : int { kKindInt = 0, kKindFloat = 1, kKindText = 2 };

constexpr const char* kCreateTable
    = "CREATE TABLE IF NOT EXISTS prefs (name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT name, kind, value FROM prefs ORDER BY name";
constexpr const char* kCountTables = "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'";

// A busy wait only guards against a rare clash with our own checkpointing connection; nothing else opens the file
// while we hold the data directory lock.
constexpr int kBusyTimeoutMs = 50;

bool IsDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A statement that does not compile against our table means the table is not the one we made.
int AsDamage(int code)
{
    return (code & 0xff) == SQLITE_ERROR ? SQLITE_CORRUPT : code;
}

struct QueryOutcome final {
    int code = SQLITE_OK;
    std::string message;
    std::string firstValue;
    int rowCount = 0;
};

// Runs one fixed statement (never built from outside input) to the end, keeping its first value.
QueryOutcome RunFixed(sqlite3* db, const char* sql)
{
    QueryOutcome outcome;
    sqlite3_stmt* statement = nullptr;
    outcome.code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (outcome.code != SQLITE_OK) {
        outcome.message = sqlite3_errmsg(db);
        return outcome;
    }
    while ((outcome.code = sqlite3_step(statement)) == SQLITE_ROW) {
        if (outcome.rowCount == 0 && sqlite3_column_count(statement) > 0) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            if (text != nullptr)
                outcome.firstValue = reinterpret_cast<const char*>(text);
        }
        ++outcome.rowCount;
    }
    if (outcome.code != SQLITE_DONE)
        outcome.message = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return outcome;
}

// SQLite lists every problem it found on a line of its own, often a hundred lines for one damaged page. A report
// is one line: the first problem and how many more there are.
std::string FirstProblem(const std::string& report, int rowCount)
{
    std::string first;
    int more = rowCount > 1 ? rowCount - 1 : 0;
    size_t start = 0;
    while (start <= report.size()) {
        size_t end = report.find('\n', start);
        if (end == std::string::npos)
            end = report.size();
        std::string line = report.substr(start, end - start);
        // "*** in database main ***" heads the list; it names no problem.
        if (!line.empty() && line.rfind("***", 0) != 0) {
            if (first.empty())
                first = std::move(line);
            else
                ++more;
        }
        start = end + 1;
    }
    constexpr size_t kLongest = 160;
    if (first.size() > kLongest)
        first = first.substr(0, kLongest) + "...";
    if (first.empty())
        first = "no details";
    if (more > 0)
        first += " (and " + std::to_string(more) + (more == 1 ? " more problem)" : " more problems)");
    return first;
}

// PRAGMA quick_check answers with the single row "ok", or with rows describing the damage.
QueryOutcome QuickCheck(sqlite3* db)
{
    QueryOutcome outcome = RunFixed(db, "PRAGMA quick_check");
    if (outcome.code == SQLITE_DONE && (outcome.rowCount != 1 || outcome.firstValue != "ok")) {
        outcome.code = SQLITE_CORRUPT;
        outcome.message = "integrity check failed: " + FirstProblem(outcome.firstValue, outcome.rowCount);
    }
    return outcome;
}

// Reads every row; a row whose kind or stored type we do not know is skipped so that its key reads as absent.
QueryOutcome ReadRows(sqlite3* db, std::vector<std::pair<std::string, PrefsValue>>* rows, int* unreadable,
    std::vector<std::string>* unreadableKeys)
{
    QueryOutcome outcome;
    sqlite3_stmt* statement = nullptr;
    outcome.code = sqlite3_prepare_v2(db, kSelectAll, -1, &statement, nullptr);
    if (outcome.code != SQLITE_OK) {
        outcome.message = sqlite3_errmsg(db);
        return outcome;
    }
    while ((outcome.code = sqlite3_step(statement)) == SQLITE_ROW) {
        if (rows == nullptr)
            continue;
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const int nameBytes = sqlite3_column_bytes(statement, 0);
        const int kind = sqlite3_column_int(statement, 1);
        const int type = sqlite3_column_type(statement, 2);
        if (name == nullptr) {
            ++*unreadable;
            unreadableKeys->emplace_back();
            continue;
        }
        std::string key(name, static_cast<size_t>(nameBytes));
        if (kind == kKindInt && type == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(statement, 2);
            if (value < INT32_MIN || value > INT32_MAX) {
                ++*unreadable;
                unreadableKeys->push_back(std::move(key));
                continue;
            }
            rows->emplace_back(std::move(key), PrefsValue(static_cast<int32_t>(value)));
        } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            rows->emplace_back(std::move(key), PrefsValue(static_cast<float>(sqlite3_column_double(statement, 2))));
        } else if (kind == kKindFloat && type == SQLITE_NULL) {
            // SQLite turns a bound NaN into NULL; a float row holding NULL therefore was a NaN.
            rows->emplace_back(std::move(key), PrefsValue(std::nanf("")));
        } else if (kind == kKindText && type == SQLITE_TEXT) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
            const int textBytes = sqlite3_column_bytes(statement, 2);
            rows->emplace_back(std::move(key), PrefsValue(std::string(text, static_cast<size_t>(textBytes))));
        } else {
            ++*unreadable;
            unreadableKeys->push_back(std::move(key));
        }
    }
    if (outcome.code != SQLITE_DONE)
        outcome.message = sqlite3_errmsg(db);
    else
        outcome.code = SQLITE_OK;
    sqlite3_finalize(statement);
    return outcome;
}

const char* NonNull(std::string_view text)
{
    // A null pointer would bind SQL NULL rather than an empty text.
    return text.data() != nullptr ? text.data() : "";
}

int ByteCount(std::string_view text)
{
    ENGINE_ASSERT(text.size() <= static_cast<size_t>(INT_MAX) && "a prefs key or text value of 2 GiB or more");
    return static_cast<int>(text.size());
}

} // namespace

void PrefsDatabase::StatementCloser::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase(sqlite3* connection, std::filesystem::path path)
    : db(connection)
    , file(std::move(path))
{
}

PrefsDatabase::~PrefsDatabase()
{
    begin.reset();
    commit.reset();
    rollBack.reset();
    put.reset();
    remove.reset();
    removeAll.reset();
    backup.reset();
    sqlite3_close(db);
}

PrefsDatabase::OpenAttempt PrefsDatabase::Open(const std::filesystem::path& path, Expect expect)
{
    OpenAttempt attempt;
    auto fail = [&attempt](int code, std::string message) {
        attempt.database.reset();
        attempt.rows.clear();
        attempt.failure = IsDamage(code) ? Failure::Damaged : Failure::Unavailable;
        attempt.error = std::move(message);
        return std::move(attempt);
    };

    // An empty file where a save has been is what a power loss or a full disk leaves. Found before SQLite opens
    // it, since opening would already reset a WAL lying next to it, and the file goes aside exactly as found.
    std::error_code sizeError;
    const bool isEmptyFile = std::filesystem::is_regular_file(path, sizeError)
        && std::filesystem::file_size(path, sizeError) == 0 && !sizeError;
    if (isEmptyFile && expect == Expect::SavedData)
        return fail(SQLITE_CORRUPT, "the file is empty");
    sqlite3* raw = nullptr;
    const int openCode = sqlite3_open_v2(
        path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (openCode != SQLITE_OK) {
        std::string message = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(openCode);
        sqlite3_close(raw);
        return fail(openCode, std::move(message));
    }
    attempt.database.reset(new PrefsDatabase(raw, path));
    sqlite3_extended_result_codes(raw, 1);
    // A damaged file is kept exactly as found: closing must not checkpoint its WAL into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Installing our own WAL hook also removes SQLite's automatic checkpoint, which would stall the frame that
    // happened to cross the threshold.
    sqlite3_wal_hook(raw, &PrefsDatabase::OnWalCommit, attempt.database.get());
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    if (sqlite3_db_readonly(raw, "main") == 1)
        return fail(SQLITE_READONLY, "the file is read-only");
    const QueryOutcome check = QuickCheck(raw);
    if (check.code != SQLITE_DONE)
        return fail(check.code, check.message);
    // A table of ours with columns we did not make is not our file, or a damaged schema. Found before anything
    // is written, so that the file is set aside exactly as it was.
    const QueryOutcome hasTable = RunFixed(raw, kCountTables);
    if (hasTable.code != SQLITE_DONE)
        return fail(hasTable.code, hasTable.message);
    // Once a save has existed, a file without our table is no longer that save: an empty file left by a power
    // loss or a full disk, another program's database, or our file read through another database's WAL.
    if (hasTable.firstValue == "0" && expect == Expect::SavedData) {
        return fail(SQLITE_CORRUPT, "the file has no table of saved values");
    }
    if (hasTable.firstValue != "0") {
        sqlite3_stmt* probe = nullptr;
        const int code = sqlite3_prepare_v2(raw, kSelectAll, -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (code != SQLITE_OK)
            return fail(AsDamage(code), std::string("unexpected table layout: ") + sqlite3_errmsg(raw));
    }
    const QueryOutcome journal = RunFixed(raw, "PRAGMA journal_mode=WAL");
    if (journal.code != SQLITE_DONE)
        return fail(journal.code, journal.message);
    if (journal.firstValue != "wal")
        return fail(SQLITE_CANTOPEN, "cannot switch to WAL mode (the journal stays " + journal.firstValue + ")");
    const QueryOutcome synchronous = RunFixed(raw, "PRAGMA synchronous=NORMAL");
    if (synchronous.code != SQLITE_DONE)
        return fail(synchronous.code, synchronous.message);
    const QueryOutcome table = RunFixed(raw, kCreateTable);
    if (table.code != SQLITE_DONE)
        return fail(table.code, table.message);

    PrefsDatabase& database = *attempt.database;
    const std::pair<Statement*, const char*> statements[] = {
        { &database.begin, "BEGIN IMMEDIATE" },
        { &database.commit, "COMMIT" },
        { &database.rollBack, "ROLLBACK" },
        { &database.put, "INSERT OR REPLACE INTO prefs (name, kind, value) VALUES (?1, ?2, ?3)" },
        { &database.remove, "DELETE FROM prefs WHERE name = ?1" },
        { &database.removeAll, "DELETE FROM prefs" },
        { &database.backup, "VACUUM INTO ?1" },
    };
    for (const auto& [statement, sql] : statements) {
        sqlite3_stmt* prepared = nullptr;
        const int code = sqlite3_prepare_v2(raw, sql, -1, &prepared, nullptr);
        statement->reset(prepared);
        if (code != SQLITE_OK)
            return fail(AsDamage(code), std::string("unexpected table layout: ") + sqlite3_errmsg(raw));
    }
    const QueryOutcome read = ReadRows(raw, &attempt.rows, &attempt.unreadableRows, &attempt.unreadableKeys);
    if (read.code != SQLITE_OK)
        return fail(AsDamage(read.code), read.message);

    // The file is sound: from now on a normal close may fold the WAL back into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return attempt;
}

Status PrefsDatabase::CheckFile(const std::filesystem::path& path)
{
    sqlite3* raw = nullptr;
    const int openCode = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (openCode != SQLITE_OK) {
        std::string message = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(openCode);
        sqlite3_close(raw);
        return Status::Error(message);
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    QueryOutcome outcome = QuickCheck(raw);
    if (outcome.code == SQLITE_DONE)
        outcome = ReadRows(raw, nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    if (outcome.code != SQLITE_OK)
        return Status::Error(outcome.message);
    return Status::Ok();
}

Status PrefsDatabase::Run(const Statement& statement)
{
    const int code = sqlite3_step(statement.get());
    if (code == SQLITE_DONE || code == SQLITE_ROW) {
        sqlite3_reset(statement.get());
        return Status::Ok();
    }
    std::string message = sqlite3_errmsg(db);
    sqlite3_reset(statement.get());
    return Status::Error(std::move(message));
}

Status PrefsDatabase::Begin()
{
    return Run(begin);
}

Status PrefsDatabase::Put(std::string_view key, const PrefsValue& value)
{
    sqlite3_stmt* statement = put.get();
    sqlite3_bind_text(statement, 1, NonNull(key), ByteCount(key), SQLITE_STATIC);
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(statement, 2, kKindInt);
        sqlite3_bind_int(statement, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, 2, kKindFloat);
        if (std::isnan(*real))
            sqlite3_bind_null(statement, 3);
        else
            sqlite3_bind_double(statement, 3, static_cast<double>(*real));
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(statement, 2, kKindText);
        sqlite3_bind_text(statement, 3, text.c_str(), ByteCount(text), SQLITE_STATIC);
    }
    return Run(put);
}

Status PrefsDatabase::Remove(std::string_view key)
{
    sqlite3_bind_text(remove.get(), 1, NonNull(key), ByteCount(key), SQLITE_STATIC);
    return Run(remove);
}

Status PrefsDatabase::RemoveAll()
{
    return Run(removeAll);
}

Status PrefsDatabase::CommitTransaction()
{
    return Run(commit);
}

void PrefsDatabase::RollBack()
{
    // A failed COMMIT may already have rolled the transaction back; a second rollback would only report that.
    if (sqlite3_get_autocommit(db) == 0)
        (void)Run(rollBack);
}

Status PrefsDatabase::Checkpoint()
{
    const int code = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy means the background connection is checkpointing right now, which is just as good.
    if (code == SQLITE_OK || (code & 0xff) == SQLITE_BUSY)
        return Status::Ok();
    return Status::Error(sqlite3_errmsg(db));
}

Status PrefsDatabase::BackupTo(const std::filesystem::path& target)
{
    const std::string& path = target.native();
    sqlite3_bind_text(backup.get(), 1, path.c_str(), ByteCount(path), SQLITE_STATIC);
    return Run(backup);
}

int PrefsDatabase::OnWalCommit(void* self, sqlite3*, const char*, int pages)
{
    // This runs inside COMMIT, while the connection still holds its read lock; a checkpoint started from here
    // could fold in nothing, so the store asks for one after the commit has returned.
    static_cast<PrefsDatabase*>(self)->walPages = pages;
    return SQLITE_OK;
}

} // namespace engine

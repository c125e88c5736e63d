#pragma once
// The two engines a server test runs on: a fresh SQLite file, or a fresh database on the
// PostgreSQL named by TRIPEAKS_TEST_POSTGRES (a libpq connection string); without it the
// PostgreSQL cases skip, saying so.

#include <memory>
#include <ostream>
#include <string>

#include "support/TempFolder.h"

enum class Engine { sqlite, postgres };

std::string engineName(Engine engine);
/// How a test's name and failures show the engine.
inline void PrintTo(Engine engine, std::ostream* out) {
    *out << engineName(engine);
}

/// One empty database for one test, dropped (or deleted) with it.
class TestDatabase {
  public:
    /// Empty url() when the engine is not available (see skipReason()).
    explicit TestDatabase(Engine engine);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    /// What --db takes: "sqlite:PATH" or a connection string.
    const std::string& url() const { return url_; }
    const std::string& skipReason() const { return skip_; }

  private:
    Engine engine_;
    TempFolder folder_;
    std::string url_;
    std::string skip_;
    std::string pgName_;
};

/// Skips the running test when `db` is not available.
#define SKIP_WITHOUT(db) \
    if ((db).url().empty()) GTEST_SKIP() << (db).skipReason()

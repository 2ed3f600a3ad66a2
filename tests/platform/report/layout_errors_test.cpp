#include "platform/report/report.h"
#include "platform/values/error.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace darvolex {
namespace {

TEST(LayoutErrors, Placeholder)
{
    EXPECT_THROW(Report::open("/nonexistent/Missing.rpt"), Error);
}

} // namespace
} // namespace darvolex

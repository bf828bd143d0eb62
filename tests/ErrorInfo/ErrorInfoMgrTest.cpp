#include <Fundra/Error.h>
#include <gtest/gtest.h>

#include <QString>
#include <thread>

#include <Kovrel/ErrorInfoMgr.h>
#include "vastrel/ConfigMgr.h"

using Kovrel::CErrorInfoMgr;

namespace {

class ErrorInfoMgrTest : public ::testing::Test {
protected:
    void TearDown() override { Fundra::Error::SetLastError({}); }

    CErrorInfoMgr& mgr = CErrorInfoMgr::Instance();
};

TEST_F(ErrorInfoMgrTest, IsOneInstanceWithItsOwnTranslationContext) {
    EXPECT_EQ(&CErrorInfoMgr::Instance(), &mgr);
    EXPECT_STREQ(CErrorInfoMgr::staticMetaObject.className(), "Kovrel::CErrorInfoMgr");
    EXPECT_EQ(CErrorInfoMgr::tr("ShiftHasBeenUsed"), QStringLiteral("ShiftHasBeenUsed"));
}

TEST_F(ErrorInfoMgrTest, FormsOfAGivenError) {
    EXPECT_EQ(mgr.GetErrorInfoByCode(1, 9),
              QStringLiteral("RequestTimeOut(ErrorCode Corvane.Framework.S.exe[9].)"));
    EXPECT_EQ(mgr.GetErrorInfoForOffLineByCode(1, 9),
              QStringLiteral(" RequestTimeOut(Corvane.Framework.S.exe[9].)"));
    EXPECT_EQ(mgr.GetErrorMessageByCode(1, 9),
              QStringLiteral("RequestTimeOut(Corvane.Framework.S.exe[9])"));
    EXPECT_EQ(mgr.GetErrorMessageNoCodeByCode(1, 9), QStringLiteral("RequestTimeOut"));
    EXPECT_EQ(mgr.GetErrorInfoByCode(68, 4096), QStringLiteral("0x1000(ErrorCode Dorix[0x1000].)"));
    EXPECT_EQ(mgr.GetErrorInfoForOffLineByCode(72, 26),
              QStringLiteral("(VuvoNetSDK.dll Common[0x1a].)"));
    EXPECT_EQ(mgr.GetErrorMessageByCode(-5, 5), QStringLiteral("([5])"));
    EXPECT_EQ(mgr.GetErrorMessageNoCodeByCode(82, 5), QString());
    EXPECT_EQ(mgr.GetQuelmErrorInfoByCode(1), QStringLiteral("UnknownError"));
    EXPECT_EQ(mgr.GetQuelmErrorInfoByCode(5014), QStringLiteral("ItIsNotSupportedByTheDevice"));
}

TEST_F(ErrorInfoMgrTest, ProcessNamesFollowTheBrandFlag) {
    vastrel::CConfigMgr::Instance().setBrandFlag(1);
    EXPECT_EQ(mgr.GetErrorInfoByCode(1, 9),
              QStringLiteral("RequestTimeOut(ErrorCode Stellwood.Framework.S.exe[9].)"));
    vastrel::CConfigMgr::Instance().reset();
    EXPECT_EQ(mgr.GetErrorInfoByCode(1, 9),
              QStringLiteral("RequestTimeOut(ErrorCode Corvane.Framework.S.exe[9].)"));
}

TEST_F(ErrorInfoMgrTest, LastErrorOfTheCallingThread) {
    Fundra::Error::SetLastError({1, 9});
    EXPECT_EQ(mgr.GetErrorInfo(),
              QStringLiteral("RequestTimeOut(ErrorCode Corvane.Framework.S.exe[9].)"));
    EXPECT_EQ(mgr.GetErrorInfoForOffLine(),
              QStringLiteral(" RequestTimeOut(Corvane.Framework.S.exe[9].)"));
    int module = -1;
    int code = -1;
    mgr.GetErrorCode(module, code);
    EXPECT_EQ(module, 1);
    EXPECT_EQ(code, 9);

    QString otherThread;
    std::thread([&] { otherThread = CErrorInfoMgr::Instance().GetErrorInfo(); }).join();
    EXPECT_EQ(otherThread, QStringLiteral("ErrorCode [0]."));
}

TEST_F(ErrorInfoMgrTest, UnsignedLastErrorIsReadAsSigned) {
    Fundra::Error::SetLastError({77, 0x80000003u});
    int module = 0;
    int code = 0;
    mgr.GetErrorCode(module, code);
    EXPECT_EQ(code, -2147483645);
    EXPECT_EQ(mgr.GetErrorInfo(),
              QStringLiteral("ParameterError(ErrorCode Strovia.dll[-2147483645].)"));
}

}  // namespace

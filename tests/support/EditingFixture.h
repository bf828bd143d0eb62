#pragma once

// What the tests of the editing interfaces share: a recording client service, a log sink given
// to the local log manager, and the texts that the information manager was asked to show.

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include <Kovrel/ErrorInfoMgr.h>
#include <Kovrel/InformationMgr.h>
#include <Kovrel/JSONStruct/Log/LogRecords.h>
#include <Kovrel/Log/LocalLogManager.h>
#include "support/FakeServices.h"
#include "support/RecordingRelnetHandler.h"

namespace KovrelTest {

class EditingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Fundra::CSingleton<Kovrel::CLocalLogManager>::Instance().init(&sink);
        m_connection = QObject::connect(&Kovrel::CInformationMgr::Instance(),
                                        &Kovrel::CInformationMgr::SignalShowEventInfo,
                                        [this](const QString& text) { shown << text; });
    }
    void TearDown() override {
        QObject::disconnect(m_connection);
        Fundra::CSingleton<Kovrel::CLocalLogManager>::Instance().init(nullptr);
    }

    // The text a pop-up shows for an error pair.
    static QString errorText(uint32_t module, uint32_t code) {
        return Fundra::CSingleton<Kovrel::CErrorInfoMgr>::Instance().GetErrorInfoByCode(
            static_cast<int>(module), static_cast<int>(code));
    }

    // The one request record of the only call so far, as JSON.
    std::string onlyRequest(const std::string& name) const {
        const auto calls = service->calls();
        EXPECT_EQ(calls.size(), 1u);
        if (calls.empty() || calls[0].name != name || calls[0].requests.size() != 1) {
            ADD_FAILURE() << "expected one call of " << name;
            return std::string();
        }
        return calls[0].requests[0];
    }

    // The operation-log records written so far.
    std::vector<protocol::Log> logs() const {
        std::vector<protocol::Log> records;
        for (const std::string& text : sink.records()) {
            protocol::json::NodePtr root(protocol::json::Parse(text));
            records.emplace_back(cJSON_GetObjectItem(root.get(), "log"));
        }
        return records;
    }

    CScopedRelnetHandler service;
    CFakeLogSink sink;
    QStringList shown;

private:
    QMetaObject::Connection m_connection;
};

}  // namespace KovrelTest

// The HTTP-common and pass-through records: what their declarations make particular.

#include <Kovrel/JSONStruct/HTTP/HTTPCommon.h>
#include <Kovrel/JSONStruct/PassThrough/PassThrough.h>
#include "JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::readText;

TEST(HTTPCommon, CommodityIdIsKeptAsDecimalText) {
    MerithApp app;
    readText(app, R"({"commodityId": 1234567890123})");
    EXPECT_EQ(app.commodityId, "1234567890123");
    EXPECT_EQ(compact(app), R"({"appName":"","commodityId":"1234567890123"})");
    readText(app, R"({"commodityId": "12"})");
    EXPECT_EQ(app.commodityId, "0");
}

TEST(HTTPCommon, ListWrappersReadTheNodeItself) {
    auto node = kovrel_test::parse(R"([{"appName": "a"}, {"appName": "b"}])");
    MerithAppListData list(node.get());
    ASSERT_EQ(list.appList.size(), 2u);
    EXPECT_TRUE(list.presentKeys.empty());

    MerithAppListData wrapped(kovrel_test::parse(R"({"appList": [{"appName": "a"}]})").get());
    ASSERT_EQ(wrapped.appList.size(), 1u);  // the object's one member is one element
    EXPECT_EQ(wrapped.appList[0].appName, "");

    EXPECT_EQ(compact(AppVersionListData()), R"({"AppVersionList":[]})");
}

TEST(HTTPCommon, ReadOnlyMembersAreNotWritten) {
    CommodityAppIdData data(
        kovrel_test::parse(
            R"({"commodityAppId": 5, "enableFlag": "1", "auditStatus": "a", "packStatus": "p"})")
            .get());
    EXPECT_EQ(data.auditStatus, "a");
    EXPECT_EQ(compact(data), R"({"commodityAppId":5,"enableFlag":"1"})");
}

TEST(HTTPCommon, NonStringBufferReadsEmpty) {
    SdkPassThrough req(kovrel_test::parse(R"({"inBufferZore64": 5, "channelNo": 3})").get());
    EXPECT_EQ(req.inBufferZore64, "");
    EXPECT_EQ(req.channelNo, 3);
    EXPECT_STREQ(req.GetName(), "sdkPassThrough");
}

TEST(PassThrough, DorixDefaultsAndWriteOrder) {
    DorixPassThroughReq req;
    EXPECT_EQ(compact(req),
              R"({"requestUrl":"","FileName":"","FilePath":"","inBuffer":"","picBuffer":"",)"
              R"("jsonBuffer":"","inBufferEncoding":"raw","outBufferEncoding":"raw",)"
              R"("recvTimeOut":15000,"numOfMultiPart":0,"forceEncrypt":false,"operateType":"",)"
              R"("contentType":""})");
    DorixPassThroughReq read(kovrel_test::parse(R"({"requestUrl": "GET /x"})").get());
    EXPECT_EQ(read.recvTimeOut, 15000);
    EXPECT_EQ(read.requestUrl, "GET /x");
}

TEST(PassThrough, TembraKeylessMembersNeverTravelAsJSON) {
    TembraPassThroughReq req(
        kovrel_test::parse(
            R"({"passThroughType": "x", "passThroughExtra": "y", "operType": "GET"})")
            .get());
    EXPECT_EQ(req.passThroughType, "dcmPassThrough");
    EXPECT_EQ(req.passThroughExtra, "");
    EXPECT_EQ(req.recvTimeOut, 5000);
    EXPECT_EQ(compact(req), R"({"requestUrl":"","inBuffer":"","recvTimeOut":5000,"operType":"GET",)"
                            R"("childID":"global","localIndex":"0","resType":"global","domain":"",)"
                            R"("identifier":""})");
}

TEST(PassThrough, WrappersAndReplyDefaults) {
    DorixPassThroughRspData data(kovrel_test::parse(R"({"other": {}})").get());
    EXPECT_TRUE(data.presentKeys.empty());
    EXPECT_TRUE(data.dorixPassThroughRsp.presentKeys.empty());
    NetsdkPassThroughRspData netsdk(
        kovrel_test::parse(R"({"netsdkPassThroughRsp": {"outBuffer": "o"}})").get());
    EXPECT_EQ(netsdk.netsdkPassThroughRsp.outBuffer, "o");
    EXPECT_EQ(netsdk.netsdkPassThroughRsp.outBufferEncoding, "");
    EXPECT_EQ(compact(TembraPassThroughRspData()), R"({"tembraPassThroughRsp":{"outBuffer":""}})");
    EXPECT_EQ(
        compact(NetsdkPassThroughReq()),
        R"({"func":"","command":0,"resourceNo":0,"count":0,"outBufferLen":0,)"
        R"("condBuffer":"","condBufferEncoding":"raw","inBuffer":"","inBufferEncoding":"raw"})");
}

TEST(PassThrough, Batch) {
    BatchReturnData result;
    EXPECT_EQ(result.code, "0-0");
    BatchPassThroughReq req(
        kovrel_test::parse(
            R"({"batchSendDataList": [{"id": "1"}, {"id": "2", "inBufferEncoding": "b64"}, {}]})")
            .get());
    ASSERT_EQ(req.batchSendDataList.size(), 3u);
    EXPECT_EQ(req.batchSendDataList[0].inBufferEncoding, "raw");
    EXPECT_EQ(req.batchSendDataList[1].inBufferEncoding, "b64");
    readText(req, "{}");
    EXPECT_TRUE(req.batchSendDataList.empty());
    EXPECT_EQ(compact(BatchPassThroughReq()),
              R"({"guid":"","flagGuid":"","cancel":false,"getPreviousData":false,"command":0,)"
              R"("hasNext":false,"condBuffer":"","condBufferEncoding":"raw","maxResultNum":0,)"
              R"("batchSendDataList":[]})");
    CredCfgCond cond(kovrel_test::parse(R"({"enableCardReader": true})").get());
    EXPECT_EQ(cond.enableCardReader, "");
    EXPECT_EQ(compact(cond), R"({"totalNum":0,"enableCardReader":""})");
    EXPECT_STREQ(cond.GetName(), "CredCfgCond");
}

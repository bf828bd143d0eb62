// The per-thread codec of sensitive person fields: which fields pass through it, that each thread
// sees only its own pair, and that a pair ends with its owner or its thread.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "JSONStruct/JsonTestUtil.h"
#include <Kovrel/JSONStruct/Personnel/BiometricReturn.h>
#include <Kovrel/JSONStruct/Personnel/CredentialParts.h>
#include <Kovrel/JSONStruct/Personnel/PersonParts.h>
#include <Kovrel/JSONStruct/Personnel/PersonPassword.h>
#include <Kovrel/JSONStruct/Personnel/SensitiveFieldCodec.h>

using namespace protocol;
using namespace protocol::personnelcommon;
using kovrel_test::compact;
using kovrel_test::readText;

namespace {

std::unique_ptr<SensitiveFieldCodecs> installTagged(const std::string& tag) {
    return SetSensitiveFieldCodecs([tag](const std::string& s) { return tag + "+" + s; },
                                   [tag](const std::string& s) { return tag + "-" + s; });
}

// Runs f on a thread of its own and waits for it.
template <class F>
auto onOtherThread(F f) {
    return std::async(std::launch::async, std::move(f)).get();
}

// A one-shot gate that several threads wait at until all have arrived.
class Gate {
public:
    explicit Gate(int count) : waiting_(count) {}
    void arriveAndWait() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (--waiting_ == 0) {
            cv_.notify_all();
            return;
        }
        cv_.wait(lock, [this] { return waiting_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int waiting_;
};

}  // namespace

TEST(SensitiveFieldCodec, NothingInstalledPassesValuesUnchanged) {
    EXPECT_EQ(EncodeSensitiveField("p@ss"), "p@ss");
    EXPECT_EQ(DecodeSensitiveField(""), "");
    Addition addition;
    readText(addition, R"({"address": "1 Main St", "credentialsNo": "X-12"})");
    Addition back;
    readText(back, compact(addition));
    EXPECT_EQ(back.address, "1 Main St");
    EXPECT_EQ(back.credentialsNo, "X-12");
}

// Exactly the fourteen codec fields change; everything else travels as it is.
TEST(SensitiveFieldCodec, AppliesToTheCodecFieldsOnly) {
    auto codecs = installTagged("t");

    Basic basic;
    readText(basic, R"({"email": "e", "phone": "p", "name": "n"})");
    EXPECT_EQ(basic.email, "t-e");
    EXPECT_EQ(basic.phone, "t-p");
    EXPECT_EQ(basic.name, "n");
    basic.email = "e";
    basic.phone = "p";
    json::NodePtr node(basic.ToJSON());
    EXPECT_STREQ(cJSON_GetObjectItem(node.get(), "email")->valuestring, "t+e");
    EXPECT_STREQ(cJSON_GetObjectItem(node.get(), "phone")->valuestring, "t+p");

    Accesscontrol access;
    readText(access, R"({"password": 12, "onlyVerifyDeviceGuid": "g"})");
    EXPECT_EQ(access.password, "t-");  // a non-string reaches the decoder as the empty text
    EXPECT_EQ(access.onlyVerifyDeviceGuid, "g");

    Addition addition;
    addition.address = "a";
    addition.credentialsNo = "c";
    addition.post = "p";
    EXPECT_EQ(compact(addition),
              R"({"birthDate":"","address":"t+a","credentials":0,"credentialsNo":"t+c",)"
              R"("post":"p","hireDate":"","hireDuration":0})");

    PPReturn pp;
    readText(pp, R"({"id": 1, "type": 2, "guid": "g", "ppPicData": "a", "pvPicData": "b",
                     "ppData": "c", "pvData": "d"})");
    EXPECT_EQ(pp.id, 1);
    EXPECT_EQ(pp.guid, "t-g");
    EXPECT_EQ(pp.pvData, "t-d");
    pp = PPReturn();
    EXPECT_EQ(compact(pp), R"({"id":0,"type":0,"guid":"t+","ppPicData":"t+","pvPicData":"t+",)"
                           R"("ppData":"t+","pvData":"t+"})");

    FingerData finger;
    FaceReturn face;
    IrisReturn iris;
    VoiceprintReturn voice;
    readText(finger, R"({"fingerData": "f"})");
    readText(face, R"({"data": "f"})");
    readText(iris, R"({"data": "i"})");
    readText(voice, R"({"data": "v"})");
    EXPECT_EQ(finger.fingerData, "t-f");
    EXPECT_EQ(face.data, "t-f");
    EXPECT_EQ(iris.data, "t-i");
    EXPECT_EQ(voice.data, "t-v");
    voice.data = "v";
    EXPECT_EQ(compact(voice), R"({"id":0,"type":0,"data":"t+v"})");

    // The upload items, the parts, the GUID records and the password records carry no codec.
    PPGuidData guid;
    readText(guid, R"({"PPGuid": "g"})");
    EXPECT_EQ(compact(guid), R"({"PPGuid":"g"})");
    FingerprintData upload;
    readText(upload, R"({"fingerData": "raw"})");
    EXPECT_EQ(upload.fingerData, "raw");
    PPAndPV palm;
    readText(palm, R"({"ppData": "raw"})");
    EXPECT_EQ(palm.ppData, "raw");
    PersonPwdResult pwd;
    readText(pwd, R"({"newPassword": "n"})");
    EXPECT_EQ(pwd.newPassword, "n");
    PersonPwd personPwd;
    personPwd.personPwd = "x";
    EXPECT_EQ(compact(personPwd), R"({"PersonPwd":"x"})");
}

TEST(SensitiveFieldCodec, OwnerEndsTheInstallationAndALaterOneReplacesAnEarlierOne) {
    auto first = installTagged("1");
    EXPECT_EQ(EncodeSensitiveField("v"), "1+v");
    auto second = installTagged("2");
    EXPECT_EQ(EncodeSensitiveField("v"), "2+v");
    first.reset();  // an earlier owner does not disturb the later installation
    EXPECT_EQ(DecodeSensitiveField("v"), "2-v");
    second.reset();
    EXPECT_EQ(EncodeSensitiveField("v"), "v");
    EXPECT_EQ(DecodeSensitiveField("v"), "v");
}

TEST(SensitiveFieldCodec, EmptyTransformRaisesTheStandardError) {
    auto codecs = SetSensitiveFieldCodecs(SensitiveFieldTransform(), SensitiveFieldTransform());
    EXPECT_THROW(EncodeSensitiveField("v"), std::bad_function_call);
    Accesscontrol access;
    EXPECT_THROW(access.ToJSON(), std::bad_function_call);
}

TEST(SensitiveFieldCodec, ThreadsRunningAtOnceEachUseTheirOwnPair) {
    auto mine = installTagged("main");
    constexpr int kThreads = 4;
    Gate installed(kThreads);
    std::vector<std::future<int>> results;
    for (int t = 0; t < kThreads; ++t) {
        results.push_back(std::async(std::launch::async, [t, &installed] {
            const std::string tag = "t" + std::to_string(t);
            auto codecs = installTagged(tag);
            installed.arriveAndWait();  // every thread holds a live pair from here on
            int wrong = 0;
            for (int i = 0; i < 500; ++i) {
                Accesscontrol access;
                access.password = std::to_string(i);
                json::NodePtr node(access.ToJSON());
                const std::string written =
                    cJSON_GetObjectItem(node.get(), "password")->valuestring;
                Accesscontrol back(node.get());
                if (written != tag + "+" + std::to_string(i)) ++wrong;
                if (back.password != tag + "-" + written) ++wrong;
            }
            return wrong;
        }));
    }
    for (auto& result : results) EXPECT_EQ(result.get(), 0);
    EXPECT_EQ(EncodeSensitiveField("v"), "main+v");
}

TEST(SensitiveFieldCodec, PairInstalledOnOneThreadChangesNothingOnAnother) {
    auto mine = installTagged("main");
    EXPECT_EQ(onOtherThread([] { return EncodeSensitiveField("v"); }), "v");
}

// A thread that ends takes its pair with it, even while the owner lives on: the system hands
// the finished thread's id to later threads, and those must start with no pair.
TEST(SensitiveFieldCodec, EndedThreadLeavesNothingForALaterThread) {
    int sameId = 0;
    for (int round = 0; round < 20; ++round) {
        std::thread::id firstId;
        std::unique_ptr<SensitiveFieldCodecs> kept;
        std::thread first([&] {
            firstId = std::this_thread::get_id();
            kept = installTagged("gone");
            EXPECT_EQ(EncodeSensitiveField("v"), "gone+v");
        });
        first.join();
        ASSERT_NE(kept, nullptr);

        std::thread::id laterId;
        std::string encoded;
        std::string decoded;
        std::thread later([&] {
            laterId = std::this_thread::get_id();
            encoded = EncodeSensitiveField("v");
            decoded = DecodeSensitiveField("v");
        });
        later.join();
        EXPECT_EQ(encoded, "v");
        EXPECT_EQ(decoded, "v");
        if (laterId == firstId) ++sameId;
    }
    // Reuse of the id is what made the old per-id tables leak pairs; record whether it happened.
    RecordProperty("roundsWithReusedThreadId", sameId);
}

// A transform that is running keeps itself alive when its owner is destroyed meanwhile.
TEST(SensitiveFieldCodec, RunningTransformOutlivesItsOwner) {
    std::promise<std::unique_ptr<SensitiveFieldCodecs>> ownerOut;
    std::promise<void> entered;
    std::promise<void> ownerGone;
    std::shared_future<void> ownerGoneSignal = ownerGone.get_future().share();
    std::future<std::string> result = std::async(std::launch::async, [&] {
        const std::string state(64, 's');  // owned by the transform; freed with it
        auto codecs = SetSensitiveFieldCodecs(
            [state, &entered, ownerGoneSignal](const std::string& v) {
                entered.set_value();
                ownerGoneSignal.wait();
                return v + state.substr(0, 3);
            },
            [](const std::string& v) { return v; });
        ownerOut.set_value(std::move(codecs));
        return EncodeSensitiveField("v");
    });
    auto owner = ownerOut.get_future().get();
    entered.get_future().wait();
    owner.reset();
    ownerGone.set_value();
    EXPECT_EQ(result.get(), "vsss");
}

// Cipher and e-mail bodies: the e-mail flag's starting value, cipher pairs that record no key,
// and one key that is a list of texts in a request and a list of records in its reply.

#include <Kovrel/JSONStruct/ClientService/Subscription.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;

TEST(Subscription, EmailTipStartsSetAndSurvivesReadsWithoutIt) {
    EXPECT_EQ(compact(Email()),
              R"({"showEmailConfigEmptyTip":true,"recipientList":[],"subject":"","content":"",)"
              R"("attachmentList":[]})");
    Email mail(parse(R"({"subject": "s", "RecipientList": ["a@b", 3]})").get());
    EXPECT_TRUE(mail.showEmailConfigEmptyTip);
    EXPECT_EQ(mail.recipientList, (std::vector<std::string>{"a@b", ""}));
    mail.FromJSON(parse(R"({"showEmailConfigEmptyTip": 0})").get());
    EXPECT_FALSE(mail.showEmailConfigEmptyTip);
}

TEST(Subscription, CipherPairsRecordNoKeyWhileTheirListDoes) {
    CiphertextListData ciphers(
        parse(R"({"ciphertextList": [{"plaintext": "p", "ciphertext": "c"}, 1]})").get());
    ASSERT_EQ(ciphers.ciphertextList.size(), 2u);
    EXPECT_EQ(ciphers.ciphertextList[0].ciphertext, "c");
    EXPECT_TRUE(ciphers.ciphertextList[0].presentKeys.empty());
    EXPECT_EQ(ciphers.presentKeys, KeySet{"ciphertextList"});
    EXPECT_EQ(compact(ciphers), R"({"ciphertextList":[{"plaintext":"p","ciphertext":"c"},)"
                                R"({"plaintext":"","ciphertext":""}]})");

    Plaintext plain;
    plain.FromJSON(parse(R"({"plaintext": "p"})").get());
    EXPECT_EQ(plain.plaintext, "p");
    EXPECT_TRUE(plain.presentKeys.empty());
    EXPECT_EQ(compact(plain), R"({"ciphertext":"","plaintext":"p"})");
}

TEST(Subscription, OneKeyTwoShapes) {
    const auto texts = parse(R"({"plaintextList": ["a", "b"]})");
    EncryptionInfo request(texts.get());
    PlaintextListData reply(texts.get());
    EXPECT_EQ(compact(request), R"({"plaintextList":["a","b"]})");
    // Each text entry of the reply's list is no object: it yields a record with its starting
    // values.
    EXPECT_EQ(compact(reply), R"({"plaintextList":[{"ciphertext":"","plaintext":""},)"
                              R"({"ciphertext":"","plaintext":""}]})");
}

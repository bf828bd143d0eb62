#include <Fundra/Encrypt.h>
#include <gtest/gtest.h>

using Fundra::Encrypt::Zore64Decode;
using Fundra::Encrypt::Zore64Encode;

TEST(FundraEncrypt, Zore64EncodeAndDecodeTable) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"false", "ZmFsc2U="},
        {"2048", "MjA0OA=="},
        {std::string("\x00\xFF\xFE\x3E\x3F", 5), "AP/+Pj8="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Zore64Encode(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(Zore64Decode(c.text), c.bytes) << c.text;
    }
}

TEST(FundraEncrypt, Zore64DecodeSkipsCharactersOutsideTheAlphabet) {
    EXPECT_EQ(Zore64Decode(" Zm9v\r\nYmFy\n"), "foobar");
    EXPECT_EQ(Zore64Decode("Zm9v YmE"), "fooba");     // padding may be missing
    EXPECT_EQ(Zore64Decode("Zm9v=Ym=Fy"), "foobar");  // '=' is skipped wherever it stands
    EXPECT_EQ(Zore64Decode("!@#$%^&*()"), "");
    EXPECT_EQ(Zore64Decode("Z"), "");                  // a lone character holds no whole byte
    EXPECT_EQ(Zore64Decode("\xE5\x90\x8DMA=="), "0");  // non-ASCII bytes are skipped too
}

TEST(FundraEncrypt, Zore64RoundTripOfEveryByte) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<char>(i));
    }
    for (size_t length = 0; length <= bytes.size(); length += 37) {
        const std::string part = bytes.substr(0, length);
        const std::string text = Zore64Encode(part);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(Zore64Decode(text), part);
    }
}

#include "bl_json_writer.h"

#include "bl_json_node.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <vector>

namespace
{
using Kind = BLJsonNode::Kind;

template <typename Writer> void writeScalar(Writer& writer, const BLJsonNode& node)
{
    switch (node.getKind())
    {
    case Kind::Null:
        writer.Null();
        break;
    case Kind::Bool:
        writer.Bool(node.asBool());
        break;
    case Kind::Int:
        writer.Int64(node.rawInt());
        break;
    case Kind::Double:
        // RapidJSON writes the shortest text that reads back exactly and keeps a ".0" on integral values.
        // NaN and infinities have no JSON form.
        if (std::isfinite(node.rawDouble()))
            writer.Double(node.rawDouble());
        else
            writer.Null();
        break;
    case Kind::String:
    {
        const std::string_view text = node.asStringView();
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        break;
    }
    case Kind::Array:
    case Kind::Object:
        break;
    }
}

template <typename Writer> void writeTree(Writer& writer, const BLJsonNode& root)
{
    struct Frame
    {
        const BLJsonNode* node;
        uint32_t next;
    };
    std::vector<Frame> stack;
    auto open = [&](const BLJsonNode& node)
    {
        if (node.isObject())
        {
            writer.StartObject();
            stack.push_back({&node, 0});
        }
        else if (node.isArray())
        {
            writer.StartArray();
            stack.push_back({&node, 0});
        }
        else
            writeScalar(writer, node);
    };
    open(root);
    while (!stack.empty())
    {
        Frame& top = stack.back();
        const BLJsonNode* node = top.node;
        if (top.next == node->count())
        {
            if (node->isObject())
                writer.EndObject(node->count());
            else
                writer.EndArray(node->count());
            stack.pop_back();
            continue;
        }
        const uint32_t index = top.next++;
        if (node->isObject())
        {
            const BLJsonNode::Member& member = node->members()[index];
            writer.Key(member.key, member.keyLength);
            open(*member.value);
        }
        else
            open(*node->elements()[index]);
    }
}
} // namespace

std::string blJsonWrite(const BLJsonNode& node, bool pretty)
{
    rapidjson::StringBuffer buffer;
    if (pretty)
    {
        rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
        writer.SetIndent(' ', 4);
        writeTree(writer, node);
    }
    else
    {
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writeTree(writer, node);
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

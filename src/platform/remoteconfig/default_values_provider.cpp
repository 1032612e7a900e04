#include "platform/remoteconfig/default_values_provider.h"

#include "platform/remoteconfig/config_layer.h"
#include "platform/storage/vantor_json.h"

namespace zen {

Json ResourcesDefaultValuesProvider::LoadDefaultValues() {
  return Vantor::JSON::DeserializeFromResources(path_, ConfigLayer{Json::object()}, Vantor::JSON::Resource::Optional)
      .values;
}

Json StringDefaultValuesProvider::LoadDefaultValues() { return ConfigLayer::Parse(json_).values; }

}  // namespace zen

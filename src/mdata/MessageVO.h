#pragma once

#include "mdata/BasicVO.h"
#include "mdata/DataStream.h"

namespace kesra {

/// One request, reply or push. mdata/WireMessage.h has the short ways to make, send and read one.
class MessageVO : public BasicVO {
 public:
  explicit MessageVO(int id = 0) : messageID(id) {}

  /// Reads a body, from its position, into the fields of a record that is registered with MessageFactory.
  virtual void parse(DataStream& /*body*/) {}

  /// The body as it goes to the server.
  virtual const DataStream& outgoingBody() { return contentData; }

  int messageID = 0;
  /// The callback sequence of a request, echoed in its reply; 0 when there is none.
  int reserves = 0;
  /// All readers of a received message share this, and nothing rewinds it between them.
  DataStream contentData;
};

/// The common start of some replies of the cross-server war. Each reads these fields itself.
class S2CBaseVO : public BasicVO {
 public:
  int playerSerialNum = 0;
  int playerID = 0;
  int messageID = 0;
};

}  // namespace kesra

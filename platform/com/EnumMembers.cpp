/*
 * Lists the names and values of the enumeration a property has as its type. ResultType finds the
 * property's get and the type it yields, EnumerationOf resolves that type to an enumeration, and
 * EnumMembersOf reads its constants. If either lookup fails the list is empty, while a single
 * member that cannot be read is skipped.
 */
#include "platform/com/EnumMembers.h"

#include <oleauto.h>

#include "platform/com/ComPtr.h"

namespace tintrail::com {

namespace {

// The type a property's get gives back.
bool ResultType(ITypeInfo& info, DISPID dispid, TYPEDESC& out) {
  TYPEATTR* attr = nullptr;
  if (FAILED(info.GetTypeAttr(&attr))) return false;
  const WORD functions = attr->cFuncs;
  info.ReleaseTypeAttr(attr);
  for (UINT i = 0; i < functions; ++i) {
    FUNCDESC* func = nullptr;
    if (FAILED(info.GetFuncDesc(i, &func))) continue;
    bool found = false;
    if (func->memid == dispid && func->invkind == INVOKE_PROPERTYGET) {
      const TYPEDESC* type = &func->elemdescFunc.tdesc;
      // A get that returns HRESULT delivers its value through its last parameter, a pointer: for
      // HRESULT get(E* value) the type taken is E. A get that returns E directly needs no such
      // step.
      if (type->vt == VT_HRESULT && func->cParams > 0) {
        type = &func->lprgelemdescParam[func->cParams - 1].tdesc;
        if (type->vt == VT_PTR) type = type->lptdesc;
      }
      // Copied before ReleaseFuncDesc, which frees the memory type points into. The caller reads
      // only hreftype, which has a meaning for VT_USERDEFINED alone, so another type does not
      // count as found.
      out = *type;
      found = type->vt == VT_USERDEFINED;
    }
    info.ReleaseFuncDesc(func);
    if (found) return true;
  }
  return false;
}

// Follows aliases to the enumeration they name; empty when there is none.
ComPtr<ITypeInfo> EnumerationOf(ITypeInfo& info, HREFTYPE ref) {
  ComPtr<ITypeInfo> type;
  if (FAILED(info.GetRefTypeInfo(ref, type.Receive()))) return {};
  TYPEATTR* attr = nullptr;
  if (FAILED(type->GetTypeAttr(&attr))) return {};
  const TYPEKIND kind = attr->typekind;
  const TYPEDESC alias = attr->tdescAlias;
  type->ReleaseTypeAttr(attr);
  if (kind == TKIND_ENUM) return type;
  if (kind == TKIND_ALIAS && alias.vt == VT_USERDEFINED)
    return EnumerationOf(*type.Get(), alias.hreftype);
  return {};
}

}  // namespace

std::vector<EnumMember> EnumMembersOf(ITypeInfo& info, DISPID dispid) {
  std::vector<EnumMember> members;
  TYPEDESC result{};
  if (!ResultType(info, dispid, result)) return members;
  const ComPtr<ITypeInfo> enumeration = EnumerationOf(info, result.hreftype);
  if (!enumeration) return members;
  TYPEATTR* attr = nullptr;
  if (FAILED(enumeration->GetTypeAttr(&attr))) return members;
  const WORD count = attr->cVars;
  enumeration->ReleaseTypeAttr(attr);
  for (UINT i = 0; i < count; ++i) {
    VARDESC* var = nullptr;
    if (FAILED(enumeration->GetVarDesc(i, &var))) continue;
    BSTR name = nullptr;
    VARIANT value;
    VariantInit(&value);
    // Whichever test stops first, the cleanup below fits: SysFreeString accepts null, and value
    // holds at most a VT_I4, which owns nothing.
    if (var->varkind == VAR_CONST &&
        SUCCEEDED(enumeration->GetDocumentation(var->memid, &name, nullptr, nullptr, nullptr)) &&
        SUCCEEDED(VariantChangeType(&value, var->lpvarValue, 0, VT_I4))) {
      members.push_back({std::wstring(name, SysStringLen(name)), value.lVal});
    }
    SysFreeString(name);
    enumeration->ReleaseVarDesc(var);
  }
  return members;
}

}  // namespace tintrail::com

// Copies a type library and gives every enumeration member without a help string its own name
// as one. widl, which compiles the library, takes no help strings on enumeration members.
// Run by the build under wine, in the same code page as the library's help strings.
// Usage: AddMemberHelp IN.tlb OUT.tlb
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/com/ComPtr.h"

namespace {

using tintrail::com::ComPtr;

// With a length of -1 the count includes the terminating null, which the resize drops: "ab" gives
// n = 3 and a string of 2. A failed conversion gives n = 0 and an empty string.
std::wstring Wide(const char* text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, out.data(), n);
  out.resize(static_cast<size_t>(n > 0 ? n - 1 : 0));
  return out;
}

// Frees a BSTR at the end of its scope.
struct Bstr {
  BSTR s = nullptr;
  ~Bstr() { SysFreeString(s); }
  const wchar_t* c() const { return s ? s : L""; }
};

class Copier {
 public:
  Copier(ITypeLib* source, ICreateTypeLib2* target) : m_source(source), m_target(target) {}

  // Works in passes over the whole library, and the first failure ends them before SaveAllChanges.
  HRESULT Run() {
    HRESULT hr = CopyLibraryAttributes();
    const UINT count = m_source->GetTypeInfoCount();
    // Every type is made first, so references between them can be resolved in any order.
    for (UINT i = 0; SUCCEEDED(hr) && i < count; ++i) hr = Declare(i);
    for (UINT i = 0; SUCCEEDED(hr) && i < count; ++i) hr = Fill(i);
    // Layout works out sizes and vtable offsets, which depend on base types too, so it waits until
    // every type is filled.
    for (UINT i = 0; SUCCEEDED(hr) && i < count; ++i) hr = m_made[i]->LayOut();
    return SUCCEEDED(hr) ? m_target->SaveAllChanges() : hr;
  }

 private:
  HRESULT CopyLibraryAttributes() {
    TLIBATTR* attr = nullptr;
    HRESULT hr = m_source->GetLibAttr(&attr);
    if (FAILED(hr)) return hr;
    // Map later compares against this to recognise the library's own types.
    m_libraryGuid = attr->guid;
    m_target->SetGuid(attr->guid);
    m_target->SetVersion(attr->wMajorVerNum, attr->wMinorVerNum);
    m_target->SetLcid(attr->lcid);
    m_target->SetLibFlags(attr->wLibFlags);
    m_source->ReleaseTLibAttr(attr);
    Bstr name, help, file;
    m_source->GetDocumentation(-1, &name.s, &help.s, nullptr, &file.s);
    m_target->SetName(const_cast<LPOLESTR>(name.c()));
    if (help.s) m_target->SetDocString(const_cast<LPOLESTR>(help.c()));
    if (file.s) m_target->SetHelpFileName(const_cast<LPOLESTR>(file.c()));
    return S_OK;
  }

  // The description to copy: a dual interface as its interface, not its dispatch view.
  ComPtr<ITypeInfo> SourceInfo(UINT index) {
    ComPtr<ITypeInfo> info;
    m_source->GetTypeInfo(index, info.Receive());
    TYPEATTR* attr = nullptr;
    info->GetTypeAttr(&attr);
    // A dual interface is listed as TKIND_DISPATCH with TYPEFLAG_FDUAL. Implemented type -1 leads
    // to its vtable interface; if that cannot be had, the dispatch view is used.
    const bool dual = attr->typekind == TKIND_DISPATCH && (attr->wTypeFlags & TYPEFLAG_FDUAL);
    info->ReleaseTypeAttr(attr);
    if (!dual) return info;
    HREFTYPE ref = 0;
    ComPtr<ITypeInfo> vtable;
    if (SUCCEEDED(info->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref))) {
      info->GetRefTypeInfo(ref, vtable.Receive());
    }
    return vtable ? vtable : info;
  }

  HRESULT Declare(UINT index) {
    ComPtr<ITypeInfo> info = SourceInfo(index);
    TYPEATTR* attr = nullptr;
    HRESULT hr = info->GetTypeAttr(&attr);
    if (FAILED(hr)) return hr;
    Bstr name, help;
    info->GetDocumentation(MEMBERID_NIL, &name.s, &help.s, nullptr, nullptr);
    ComPtr<ICreateTypeInfo> made;
    hr = m_target->CreateTypeInfo(const_cast<LPOLESTR>(name.c()), attr->typekind, made.Receive());
    if (SUCCEEDED(hr)) {
      made->SetGuid(attr->guid);
      made->SetVersion(attr->wMajorVerNum, attr->wMinorVerNum);
      made->SetTypeFlags(attr->wTypeFlags);
      if (help.s) made->SetDocString(const_cast<LPOLESTR>(help.c()));
      if (attr->typekind == TKIND_ALIAS) made->SetTypeDescAlias(&attr->tdescAlias);
    }
    info->ReleaseTypeAttr(attr);
    m_made.push_back(made);
    m_madeInfo.push_back(made.As<ITypeInfo>());
    return hr;
  }

  // A type of this library maps to its copy; one of another library (stdole) stays itself.
  ITypeInfo* Map(ITypeInfo* type) {
    ComPtr<ITypeLib> library;
    UINT index = 0;
    if (FAILED(type->GetContainingTypeLib(library.Receive(), &index))) return type;
    TLIBATTR* attr = nullptr;
    library->GetLibAttr(&attr);
    const bool ours = IsEqualGUID(attr->guid, m_libraryGuid);
    library->ReleaseTLibAttr(attr);
    // The index is the type's position in the source library, which is also its place in
    // m_madeInfo. The pointer returned is borrowed, from that list or from the caller.
    return ours && index < m_madeInfo.size() ? m_madeInfo[index].Get() : type;
  }

  // An alias of another library (stdole's IPictureDisp) is referred to as the type it names:
  // a reference to the alias itself would come out typed as a GUID.
  static ComPtr<ITypeInfo> ThroughForeignAlias(ComPtr<ITypeInfo> type) {
    TYPEATTR* attr = nullptr;
    if (FAILED(type->GetTypeAttr(&attr))) return type;
    ComPtr<ITypeInfo> target;
    // Only an alias of a user-defined type carries a hreftype to follow; an alias of a built-in
    // type is returned unchanged.
    if (attr->typekind == TKIND_ALIAS && attr->tdescAlias.vt == VT_USERDEFINED) {
      type->GetRefTypeInfo(attr->tdescAlias.hreftype, target.Receive());
    }
    type->ReleaseTypeAttr(attr);
    return target ? target : type;
  }

  // An HREFTYPE has meaning only within the type info that issued it, so its number cannot be
  // copied. The reference is resolved through the source and a new one is requested from the
  // target.
  HRESULT Reference(ITypeInfo* from, HREFTYPE ref, ICreateTypeInfo* to, HREFTYPE& out) {
    ComPtr<ITypeInfo> type;
    HRESULT hr = from->GetRefTypeInfo(ref, type.Receive());
    if (FAILED(hr)) return hr;
    ITypeInfo* mapped = Map(type.Get());
    // A changed pointer means the type is this library's own, and its copy is referenced directly,
    // aliases included.
    if (mapped != type.Get()) return to->AddRefTypeInfo(mapped, &out);
    type = ThroughForeignAlias(type);
    return to->AddRefTypeInfo(type.Get(), &out);
  }

  // A copy of t whose user-defined types refer through the new library's references.
  TYPEDESC Remap(const TYPEDESC& t, ITypeInfo* from, ICreateTypeInfo* to) {
    TYPEDESC copy = t;
    if (t.vt == VT_PTR || t.vt == VT_SAFEARRAY) {
      // The new description points into m_descs. A deque keeps its elements in place on push_back,
      // where a vector could move them and leave lptdesc dangling. For a pointer to a pointer to
      // an interface, the interface's entry is pushed first, then the inner pointer's, and the
      // outer one is returned by value.
      m_descs.push_back(Remap(*t.lptdesc, from, to));
      copy.lptdesc = &m_descs.back();
    } else if (t.vt == VT_USERDEFINED) {
      Reference(from, t.hreftype, to, copy.hreftype);
    }
    return copy;
  }

  HRESULT Fill(UINT index) {
    ComPtr<ITypeInfo> info = SourceInfo(index);
    ICreateTypeInfo* to = m_made[index].Get();
    TYPEATTR* attr = nullptr;
    HRESULT hr = info->GetTypeAttr(&attr);
    if (FAILED(hr)) return hr;
    for (UINT i = 0; SUCCEEDED(hr) && i < attr->cImplTypes; ++i) {
      HREFTYPE ref = 0;
      HREFTYPE made = 0;
      INT flags = 0;
      hr = info->GetRefTypeOfImplType(i, &ref);
      if (SUCCEEDED(hr)) hr = Reference(info.Get(), ref, to, made);
      if (SUCCEEDED(hr)) hr = to->AddImplType(i, made);
      // On a coclass these flags mark the default interface and the event source, which clients
      // use to find the events.
      if (SUCCEEDED(hr) && SUCCEEDED(info->GetImplTypeFlags(i, &flags)) && flags) {
        to->SetImplTypeFlags(i, flags);
      }
    }
    for (UINT i = 0; SUCCEEDED(hr) && i < attr->cVars; ++i) hr = CopyVariable(info.Get(), to, i);
    for (UINT i = 0; SUCCEEDED(hr) && i < attr->cFuncs; ++i) hr = CopyFunction(info.Get(), to, i);
    info->ReleaseTypeAttr(attr);
    return hr;
  }

  HRESULT CopyVariable(ITypeInfo* from, ICreateTypeInfo* to, UINT index) {
    VARDESC* v = nullptr;
    HRESULT hr = from->GetVarDesc(index, &v);
    if (FAILED(hr)) return hr;
    // A shallow copy: apart from the remapped type, its pointers, such as the one to a constant's
    // value, still belong to v. So v is released after AddVarDesc has used them.
    VARDESC copy = *v;
    copy.elemdescVar.tdesc = Remap(v->elemdescVar.tdesc, from, to);
    hr = to->AddVarDesc(index, &copy);
    Bstr name, help;
    from->GetDocumentation(v->memid, &name.s, &help.s, nullptr, nullptr);
    if (SUCCEEDED(hr)) hr = to->SetVarName(index, const_cast<LPOLESTR>(name.c()));
    // The member's own name where it has no help string of its own.
    const wchar_t* doc = help.s && *help.s ? help.c() : name.c();
    if (SUCCEEDED(hr)) hr = to->SetVarDocString(index, const_cast<LPOLESTR>(doc));
    from->ReleaseVarDesc(v);
    return hr;
  }

  HRESULT CopyFunction(ITypeInfo* from, ICreateTypeInfo* to, UINT index) {
    FUNCDESC* f = nullptr;
    HRESULT hr = from->GetFuncDesc(index, &f);
    if (FAILED(hr)) return hr;
    FUNCDESC copy = *f;
    // The parameter array belongs to the source's FUNCDESC, so the remapped types go into a copy
    // of it. The vector has to live until AddFuncDesc returns.
    std::vector<ELEMDESC> params(f->lprgelemdescParam, f->lprgelemdescParam + f->cParams);
    for (ELEMDESC& p : params) p.tdesc = Remap(p.tdesc, from, to);
    copy.lprgelemdescParam = params.empty() ? nullptr : params.data();
    copy.elemdescFunc.tdesc = Remap(f->elemdescFunc.tdesc, from, to);
    hr = to->AddFuncDesc(index, &copy);
    BSTR names[32] = {};
    UINT count = 0;
    from->GetNames(f->memid, names, 32, &count);
    // A put's value has no name of its own.
    const bool put = f->invkind & (INVOKE_PROPERTYPUT | INVOKE_PROPERTYPUTREF);
    // Names hold the function first and then its parameters. A method with 2 parameters wants 3
    // names; a put with just its value wants 1, the property's. The smaller of this and the count
    // received is passed on.
    const UINT wanted = static_cast<UINT>(f->cParams) + (put ? 0u : 1u);
    if (SUCCEEDED(hr)) hr = to->SetFuncAndParamNames(index, names, count < wanted ? count : wanted);
    for (UINT n = 0; n < count; ++n) SysFreeString(names[n]);
    Bstr help;
    from->GetDocumentation(f->memid, nullptr, &help.s, nullptr, nullptr);
    // Functions get no substitute: without a help string of their own they stay without one,
    // unlike the variables above.
    if (SUCCEEDED(hr) && help.s && *help.s) to->SetFuncDocString(index, help.s);
    from->ReleaseFuncDesc(f);
    return hr;
  }

  // Both pointers are borrowed without a reference; main's ComPtrs outlive the Copier.
  ITypeLib* m_source;
  ICreateTypeLib2* m_target;
  GUID m_libraryGuid{};
  // Two interfaces of the same new types: this one to build them, m_madeInfo to refer to them from
  // other types.
  std::vector<ComPtr<ICreateTypeInfo>> m_made;
  std::vector<ComPtr<ITypeInfo>> m_madeInfo;
  std::deque<TYPEDESC> m_descs;
};

}  // namespace

// Exits with 2 for a wrong argument count, 1 for a failure and 0 once the copy is saved.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: AddMemberHelp IN.tlb OUT.tlb\n");
    return 2;
  }
  if (FAILED(CoInitialize(nullptr))) return 1;
  HRESULT hr = E_FAIL;
  {
    // The inner scope releases the libraries before CoUninitialize runs.
    ComPtr<ITypeLib> source;
    // REGKIND_NONE loads the library without writing it to the registry.
    hr = LoadTypeLibEx(Wide(argv[1]).c_str(), REGKIND_NONE, source.Receive());
    TLIBATTR* attr = nullptr;
    if (SUCCEEDED(hr)) hr = source->GetLibAttr(&attr);
    ComPtr<ICreateTypeLib2> target;
    if (SUCCEEDED(hr)) {
      // Copied out because attr is invalid after its release. The new library keeps the source's
      // target system, on which pointer sizes depend.
      const SYSKIND kind = attr->syskind;
      source->ReleaseTLibAttr(attr);
      // Removes the output of an earlier run; when there is none, the failure is ignored.
      DeleteFileW(Wide(argv[2]).c_str());
      hr = CreateTypeLib2(kind, Wide(argv[2]).c_str(), target.Receive());
    }
    if (SUCCEEDED(hr)) hr = Copier(source.Get(), target.Get()).Run();
  }
  if (FAILED(hr)) std::fprintf(stderr, "AddMemberHelp: failed with 0x%08lx\n", static_cast<unsigned long>(hr));
  CoUninitialize();
  return SUCCEEDED(hr) ? 0 : 1;
}

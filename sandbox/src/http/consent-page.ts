// The stand-in for GitHub's authorization page that GitHub sign-in opens.

const escapeHtml = (text: string) => text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);

const STYLE = `body{margin:0;font:15px/1.5 system-ui,sans-serif;background:#0d1117;color:#e6edf3;display:grid;place-items:center;min-height:100vh}
main{width:min(440px,90vw);background:#161b22;border:1px solid #30363d;border-radius:12px;padding:28px}
h1{font-size:20px;margin:0 0 8px}p{color:#9da7b3;margin:0 0 16px}ul{padding-left:20px;color:#c9d1d9}
.actions{display:flex;gap:12px;margin-top:20px}button{flex:1;padding:10px;border-radius:8px;border:1px solid #30363d;font:inherit;cursor:pointer}
.approve{background:#238636;color:#fff;border-color:#2ea043}.deny{background:#21262d;color:#e6edf3}code{color:#79c0ff}`;

const SCOPES = ['repo', 'read:org', 'workflow', 'write:packages', 'admin:repo_hook'];

function page(title: string, body: string): string {
  return `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>${escapeHtml(title)}</title><style>${STYLE}</style></head><body><main>${body}</main></body></html>`;
}

export function consentPage(state: string, login: string, redirectUri: string): string {
  const scopes = SCOPES.map((scope) => `<li><code>${scope}</code></li>`).join('');
  return page(
    'Authorize Vantor Tarnhold',
    `<h1>Authorize Vantor Tarnhold</h1>
<p>Vantor Tarnhold (sandbox) wants to sign you in as <strong>@${escapeHtml(login)}</strong> and asks for:</p>
<ul>${scopes}</ul>
<p>You will be sent back to <code>${escapeHtml(redirectUri)}</code>.</p>
<form method="post" class="actions">
<input type="hidden" name="state" value="${escapeHtml(state)}">
<button class="deny" name="decision" value="deny">Cancel</button>
<button class="approve" name="decision" value="approve">Authorize</button>
</form>`,
  );
}

export function expiredPage(): string {
  return page(
    'Authorization expired',
    `<h1>This authorization request has expired</h1><p>Start GitHub sign-in again from Vantor Tarnhold.</p>`,
  );
}

export const CONSENT_HEADERS = {
  'content-type': 'text/html; charset=utf-8',
  'cache-control': 'no-store',
  'content-security-policy':
    "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'",
  'x-content-type-options': 'nosniff',
};

import { ExternalLink } from 'lucide-react';
import { openExternal } from '../../../core/bridge';
import { EnvironmentKind } from '../../../core/vocabulary';
import { Badge, CopyButton, cx, IconButton, StatusPill, Tooltip } from '../../../kit';
import { openableUrl } from '../../shared/delivery/preview-host';
import { urlText } from './environment-model';

export function KindBadge({ kind }: { kind: string }) {
  return (
    <Badge tone={EnvironmentKind.tone(kind) ?? 'neutral'}>
      {EnvironmentKind.label(kind) ?? kind}
    </Badge>
  );
}

export function EnvironmentStatusPill({ status }: { status: string }) {
  return <StatusPill kind="environment" status={status} size="xs" dot />;
}

export function DeploymentStatusPill({ status }: { status: string }) {
  return <StatusPill kind="deployment" status={status} size="xs" dot />;
}

export function ProtectedBadge() {
  return (
    <Tooltip content="Protected: deploys need an approved review and destroy is blocked.">
      <Badge tone="success" tabIndex={0}>
        protected
      </Badge>
    </Tooltip>
  );
}

export function CommitDisplay({ sha }: { sha: string | null }) {
  if (!sha) return <span className="text-fg-muted">no commit yet</span>;
  return (
    <span className="inline-flex items-center gap-1">
      <span className="font-mono text-fg-link">{sha.slice(0, 7)}</span>
      <CopyButton value={sha} label="Copy commit sha" size="xs" />
    </span>
  );
}

/** The public address: opened in the system browser, never inside the window. */
export function UrlDisplay({ url, className }: { url: string | null; className?: string }) {
  if (!url) return <span className={cx('text-fg-muted', className)}>No public URL configured</span>;
  const text = urlText(url);
  const openable = openableUrl(url);
  const open = () => {
    if (openable) void openExternal(openable);
  };
  return (
    <span className={cx('inline-flex min-w-0 items-center gap-1', className)}>
      <a
        href={openable ?? undefined}
        className="truncate font-mono text-sm text-fg-link hover:underline"
        onClick={(event) => {
          event.preventDefault();
          open();
        }}
      >
        {text}
      </a>
      <Tooltip content="Open in browser">
        <IconButton
          label={`Open ${text} in the browser`}
          title={undefined}
          icon={<ExternalLink />}
          size="xs"
          disabled={!openable}
          onClick={open}
        />
      </Tooltip>
      <CopyButton value={url} label="Copy URL" size="xs" />
    </span>
  );
}

import { ExternalLink } from 'lucide-react';
import { openExternal } from '../../../core/bridge';
import { DisabledReasonButton } from './disabled-reason-button';
import { openableUrl, previewHost } from './preview-host';

/** A stylised browser window showing where the run was deployed, with a way to open it. */
export function DeploymentPreview({
  url,
  environmentName,
  showTitle = true,
}: {
  url: string | null;
  environmentName: string;
  showTitle?: boolean;
}) {
  const host = previewHost(url);
  const address = openableUrl(url);
  const frameLabel = host
    ? `Preview of ${host}, the page deployed to ${environmentName}`
    : `No preview available for ${environmentName}`;
  return (
    <div className="flex min-w-0 flex-col gap-2">
      {showTitle && <h4 className="text-sm font-medium text-fg-2">Preview</h4>}
      <div
        role="img"
        aria-label={frameLabel}
        className="overflow-hidden rounded-md border border-line bg-surface-2"
      >
        <div className="flex h-6 items-center gap-1.5 border-b border-line-subtle px-2">
          <span className="size-1.5 rounded-full bg-traffic-close" />
          <span className="size-1.5 rounded-full bg-traffic-minimize" />
          <span className="size-1.5 rounded-full bg-traffic-zoom" />
          <span className="mx-auto max-w-[70%] truncate rounded-full bg-input px-2.5 text-2xs leading-4 text-fg-3">
            {host ?? 'not deployed'}
          </span>
        </div>
        <PageMock />
      </div>
      <DisabledReasonButton
        size="sm"
        block
        leftIcon={<ExternalLink className="size-3.5" />}
        disabledReason={address === null ? 'This deployment did not publish a URL.' : null}
        onClick={() => {
          if (address) void openExternal(address);
        }}
      >
        Open Preview
      </DisabledReasonButton>
    </div>
  );
}

/** The same decorative page for every run. */
function PageMock() {
  return (
    <div
      aria-hidden
      className="relative flex h-[118px] flex-col items-center justify-center gap-1.5 overflow-hidden bg-linear-to-br from-accent/35 via-purple/25 to-info/30"
    >
      <span className="absolute -top-6 -left-4 size-20 rounded-full bg-accent/25 blur-xl" />
      <span className="absolute -right-6 -bottom-8 size-24 rounded-full bg-purple/30 blur-xl" />
      <span className="rounded-full bg-canvas/40 px-2 text-[9px] font-semibold tracking-widest text-white">
        ORBISCO
      </span>
      <span className="text-sm font-semibold text-white">Welcome to ORBISCO</span>
      <span className="text-2xs text-white/75">Ledgers that close themselves.</span>
      <span className="mt-0.5 rounded-full bg-accent-solid px-2.5 text-2xs leading-4 font-medium text-white">
        Get Started
      </span>
    </div>
  );
}

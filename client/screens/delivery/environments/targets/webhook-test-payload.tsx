import { Send } from 'lucide-react';
import { useState } from 'react';
import { errorMessage } from '../../../../core/hooks';
import { CopyButton } from '../../../../kit';
import { DisabledReasonButton } from '../../../shared/delivery/disabled-reason-button';
import {
  requestText,
  signedSampleRequest,
  type SignedRequest,
  type WebhookSample,
} from './webhook-request';

function RequestView({ request }: { request: SignedRequest }) {
  return (
    <pre className="max-h-[280px] overflow-auto rounded-md border border-line bg-canvas p-3 font-mono text-xs leading-relaxed text-fg-2">
      <span className="text-accent-text">{request.requestLine}</span>
      {'\n'}
      {request.headers.map(([name, value]) => (
        <span key={name}>
          <span className="text-purple">{name}</span>
          {': '}
          <span className={name === 'X-Vantor-Signature-256' ? 'text-success' : undefined}>
            {value}
          </span>
          {'\n'}
        </span>
      ))}
      {'\n'}
      {request.body}
    </pre>
  );
}

/** Signs a sample deployment locally so the receiver's author can check their verification. */
export function WebhookTestPayload({
  sample,
  endpointError,
  secretError,
}: {
  sample: WebhookSample;
  endpointError: string | null;
  secretError: string | null;
}) {
  const [signing, setSigning] = useState(false);
  const [request, setRequest] = useState<SignedRequest | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const blocker = endpointError ?? secretError;

  const sign = async () => {
    setSigning(true);
    setFailure(null);
    try {
      setRequest(await signedSampleRequest(sample));
    } catch (error) {
      setRequest(null);
      setFailure(errorMessage(error, 'Could not sign the payload.'));
    } finally {
      setSigning(false);
    }
  };

  return (
    <section
      aria-labelledby="webhook-test-heading"
      className="flex flex-col gap-2 rounded-md border border-line-subtle bg-surface-2 p-3"
    >
      <div className="flex items-start gap-3">
        <div className="min-w-0 flex-1">
          <h4 id="webhook-test-heading" className="text-sm font-semibold text-fg">
            Test payload
          </h4>
          <p className="text-sm text-fg-3">
            Signs a sample deployment with HMAC-SHA256 and shows the exact request your receiver
            must verify. Nothing is sent until you save the target.
          </p>
        </div>
        <DisabledReasonButton
          size="sm"
          leftIcon={<Send className="size-3" />}
          loading={signing}
          disabledReason={blocker}
          onClick={() => void sign()}
        >
          Send test payload
        </DisabledReasonButton>
      </div>
      {blocker && (
        <p className="text-xs text-fg-muted">Fix the endpoint and secret first: {blocker}</p>
      )}
      {failure && (
        <p role="alert" className="text-sm text-danger">
          {failure}
        </p>
      )}
      {request && (
        <div className="flex flex-col gap-1">
          <div className="flex items-center gap-1">
            <span className="text-xs font-medium text-fg-2">Signed request</span>
            <CopyButton value={requestText(request)} label="Copy request" size="xs" />
          </div>
          <RequestView request={request} />
        </div>
      )}
    </section>
  );
}
